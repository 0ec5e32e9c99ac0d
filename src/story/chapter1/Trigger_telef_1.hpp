#pragma once
// After the glass of water, the telephone rings as the player walks past; before it, nothing.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class Trigger_telef_1 final : public StoryTrigger {
public:
    Ref<Variables> variables;
    Ref<GameObject> text_telefono_1;
    AudioClipRef musicClip;  // the ringing
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("variables", variables)
            .need("text_telefono_1", text_telefono_1)
            .need("musicSource", musicSource);
    }

    void start() override { musicSource->setClip(musicClip); }

protected:
    bool ready() const override { return variables->vasoagua == 1; }
    void act() override;
};

}  // namespace nw
