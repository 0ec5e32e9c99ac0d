#pragma once
#include "engine/Audio.hpp"
#include "survival/MenuCaption.hpp"

namespace nw {

// Back to the main menu once the click has been heard.
class ButtonMenu final : public MenuCaption {
public:
    Ref<AudioSource> sound_button;

    ButtonMenu() : MenuCaption("MENU", "MENÚ") {}
    void Menu();

private:
    Routine PlaySound();
};

}  // namespace nw
