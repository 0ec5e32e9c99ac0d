#include "interaction/SoundCaptions.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "text/Texts.hpp"

namespace nw {

void SoundCaptions::start() {
    text->text.clear();
}

void SoundCaptions::lateUpdate() {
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
    const bool on = !settings || settings->captions;
    if (text->gameObject().activeSelf() != on) text->gameObject().setActive(on);
}

}  // namespace nw
