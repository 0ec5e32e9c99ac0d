#pragma once
// "Answer phone": the first call sends the player to the cable; the call after the cable is fixed
// ends the chapter, taking the player and the controls away at once.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class Button_telefono final : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> variables;
    Ref<GameObject> anim_telef;  // carries Telephone_anim
    Ref<GameObject> telefono;
    Ref<GameObject> anim_final;  // carries Anim_final
    Ref<GameObject> player;
    Ref<GameObject> blackscreen;
    Ref<GameObject> mujer;
    Ref<GameObject> joystick;
    Ref<GameObject> touchpad;
    Ref<AudioSource> musicSource;   // the ringing
    Ref<AudioSource> musicSource2;  // picking up
    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("variables", variables)
            .need("anim_telef", anim_telef)
            .need("telefono", telefono)
            .need("anim_final", anim_final)
            .need("player", player)
            .need("blackscreen", blackscreen)
            .need("mujer", mujer)
            .need("joystick", joystick)
            .need("touchpad", touchpad)
            .need("musicSource", musicSource)
            .need("musicSource2", musicSource2);
    }
    std::int32_t language = 0;

    void awake() override;
    void AnswerTelephone();

private:
    void AnswerFirstCall();
    void AnswerLastCall();
};

}  // namespace nw
