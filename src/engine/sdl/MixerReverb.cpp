#include "engine/sdl/MixerReverb.hpp"

#include <algorithm>
#include <cmath>

namespace nw {

namespace {
// Delays with no common factor, a little longer on the right, so the echo is wide and not metallic.
constexpr std::array<float, 4> kDelayMs{29.7f, 37.1f, 41.1f, 43.7f};
constexpr float kRightSpread = 1.07f;
constexpr float kFeedback = 0.72f;
constexpr float kGlidePerFrame = 1.0f / 4096.0f;  // about a tenth of a second from dry to wet
}  // namespace

MixerReverb::MixerReverb(int sampleRate) {
    for (int ear = 0; ear < 2; ++ear)
        for (int k = 0; k < kCombs; ++k) {
            const float ms = kDelayMs[static_cast<std::size_t>(k)] * (ear == 1 ? kRightSpread : 1.0f);
            combs_[static_cast<std::size_t>(ear)][static_cast<std::size_t>(k)].line.assign(
                static_cast<std::size_t>(std::max(1.0f, ms * 0.001f * float(sampleRate))), 0.0f);
        }
}

void MixerReverb::process(std::int16_t* stereo, int frames) {
    const float target = std::clamp(target_.load(std::memory_order_relaxed), 0.0f, 1.0f);
    if (target == 0.0f && wet_ == 0.0f) {
        // Dry, as almost everywhere in the house: no work, and no old echo waiting for the next cellar.
        if (!silent_)
            for (auto& ear : combs_)
                for (Comb& c : ear) std::fill(c.line.begin(), c.line.end(), 0.0f);
        silent_ = true;
        return;
    }
    silent_ = false;
    for (int f = 0; f < frames; ++f) {
        if (wet_ < target) wet_ = std::min(target, wet_ + kGlidePerFrame);
        if (wet_ > target) wet_ = std::max(target, wet_ - kGlidePerFrame);
        for (std::size_t ear = 0; ear < 2; ++ear) {
            std::int16_t& sample = stereo[2 * f + static_cast<int>(ear)];
            const float dry = float(sample) / 32768.0f;
            float echo = 0.0f;
            for (Comb& c : combs_[ear]) {
                const float out = c.line[c.at];
                c.line[c.at] = dry + out * kFeedback;
                c.at = (c.at + 1) % c.line.size();
                echo += out;
            }
            const float mixed = dry + wet_ * echo * (1.0f / kCombs);
            sample = static_cast<std::int16_t>(std::lround(std::clamp(mixed, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

}  // namespace nw
