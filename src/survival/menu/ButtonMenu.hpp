#pragma once
#include "engine/Audio.hpp"
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

// Back to the main menu once the click has been heard.
class ButtonMenu final : public SurvivalMenuCaption {
public:
    Ref<AudioSource> sound_button;

    void references(References& r) const override {
        SurvivalMenuCaption::references(r);
        r.need("sound_button", sound_button);
    }

    ButtonMenu() : SurvivalMenuCaption(TextId::SurvivalMenu) {}
    void Menu();

private:
    Routine PlaySound();
};

}  // namespace nw
