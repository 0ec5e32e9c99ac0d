#include "interaction/SoundCaptions.hpp"

#include "engine/Engine.hpp"
#include "text/Texts.hpp"

namespace nw {

void SoundCaptions::start() {
    text->text.clear();
}

void SoundCaptions::lateUpdate() {
    // Off, the line stays empty (the component keeps running, so turning them on again works at once).
    if (settings && !settings->captions) {
        text->text.clear();
        return;
    }
    for (const Ref<AudioSource>& s : engine().soundsStarted()) {
        if (!s || !s->clip) continue;
        auto it = captionOf.find(s->clip.get());
        if (it == captionOf.end()) continue;
        text->text = std::string(localized(language->languageCode(), it->second)
                                     .value_or(textIn(Language::English, it->second)));
        shownFor_ = 0.0f;
    }
    shownFor_ += deltaTime();
    if (shownFor_ >= kShownSeconds) text->text.clear();
}

}  // namespace nw
