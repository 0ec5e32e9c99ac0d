#pragma once
// "Fix cable": the fixed cable replaces the loose one and the telephone has a call waiting again.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class Button_cable final : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> language;
    Ref<GameObject> cable;   // loose
    Ref<GameObject> cable2;  // fixed
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("language", language)
            .need("cable", cable)
            .need("cable2", cable2)
            .need("musicSource", musicSource);
    }

    void start() override;
    void FixCable();
};

}  // namespace nw
