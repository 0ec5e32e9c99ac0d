#pragma once
// "Answer phone" in chapter 3: the call that sends the player down to the basement cable.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class ButtonAnswerTelephone final : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> variables;
    Ref<GameObject> anim_telef;  // carries Text_telephone1
    Ref<GameObject> telefono;
    Ref<GameObject> text_telefono1;  // the ringing message, while it still exists
    std::int32_t language = 0;
    Ref<AudioSource> musicSource;   // the ringing
    Ref<AudioSource> musicSource2;  // picking up

    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("variables", variables)
            .need("anim_telef", anim_telef)
            .need("telefono", telefono)
            .may("text_telefono1", text_telefono1)
            .need("musicSource", musicSource)
            .need("musicSource2", musicSource2);
    }
    void awake() override;
    void AnswerTelephone();
};

}  // namespace nw
