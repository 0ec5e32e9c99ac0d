#include "content/ClickSound.hpp"

#include <cmath>
#include <numbers>

namespace nw {

AudioClipRef clickSound() {
    static const AudioClipRef clip = [] {
        auto c = std::make_shared<AudioClip>();
        c->name = "click";
        c->durationSeconds = kClickSeconds;
        const int n = static_cast<int>(kClickSeconds * static_cast<float>(c->sampleRate));
        c->samples.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / c->sampleRate;
            // A bright tone that dies away fast: heard as a tick, not a beep.
            const double v = std::sin(2.0 * std::numbers::pi * 1800.0 * t) * std::exp(-t * 45.0);
            c->samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v * 12000.0);
        }
        return c;
    }();
    return clip;
}

}  // namespace nw
