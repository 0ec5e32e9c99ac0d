/*
 * Declares the button that takes the flashlight. All four references are required, and the result
 * of the press is kept in the shared variables, where FlashlightSwitch reads it.
 */
#pragma once
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// Taking the run's flashlight.
class ButtonLinternaS final : public Component {
public:
    Ref<Text> button_text;
    Ref<VariablesSurvival> language;
    // Destroyed by TakeLinterna together with the button's own object.
    Ref<GameObject> linterna;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("button_text", button_text).need("language", language).need("linterna", linterna);
        r.need("musicSource", musicSource);
    }

    void start() override;
    void TakeLinterna();
};

}  // namespace nw
