#pragma once
#include "survival/menu/ModeButton.hpp"

namespace nw {

class ButtonExplore final : public CaptionedModeButton {
public:
    Ref<Button> button_normal, button_difficult;
    ButtonExplore() : CaptionedModeButton(0, TextId::Explore) {}

protected:
    Ref<Button> buttonOf(std::int32_t otherMode) const override;
};

}  // namespace nw
