#pragma once
#include "survival/menu/ModeButton.hpp"

namespace nw {

class ButtonDifficult final : public CaptionedModeButton {
public:
    Ref<Button> button_explore, button_normal;
    ButtonDifficult() : CaptionedModeButton(2, TextId::Difficult) {}

protected:
    Ref<Button> buttonOf(std::int32_t otherMode) const override;
};

}  // namespace nw
