/*
 * Binds mode number 2 and its caption to the shared mode button.
 */
#pragma once
#include "survival/menu/ModeButton.hpp"

namespace nw {

class ButtonDifficult final : public CaptionedModeButton {
public:
    ButtonDifficult() : CaptionedModeButton(2, TextId::Difficult) {}
};

}  // namespace nw
