#pragma once
// "Answer phone", the last call: the controls and the player are taken away and the ending runs.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class button_telephone final : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> variables;
    Ref<GameObject> telefono;
    Ref<GameObject> joystick;
    Ref<GameObject> panel;       // the look pad
    Ref<GameObject> anim_final;  // carries FinalAnimation
    Ref<GameObject> player;
    Ref<GameObject> blackscreen;
    Ref<AudioSource> musicSource;   // the ringing
    Ref<AudioSource> musicSource2;  // picking up
    std::int32_t language = 0;

    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("variables", variables)
            .need("telefono", telefono)
            .need("joystick", joystick)
            .need("panel", panel)
            .need("anim_final", anim_final)
            .need("player", player)
            .need("blackscreen", blackscreen)
            .need("musicSource", musicSource)
            .need("musicSource2", musicSource2);
    }
    void awake() override;
    void AnswerTelephone();
};

}  // namespace nw
