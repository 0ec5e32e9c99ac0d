#pragma once
// The small return button of other screens: back to the menu once the click has played. It leaves
// the banner alone; the menu's own BannerMenu decides about it.
#include "engine/Audio.hpp"
#include "engine/Component.hpp"

namespace nw {

class Button_MENU final : public Component {
public:
    Ref<AudioSource> sound_button;

    void references(References& r) const override { r.need("sound_button", sound_button); }

    void Menu();
};

}  // namespace nw
