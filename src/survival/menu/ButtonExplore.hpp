/*
 * Binds mode number 0 and its caption to the shared mode button.
 */
#pragma once
#include "survival/menu/ModeButton.hpp"

namespace nw {

class ButtonExplore final : public CaptionedModeButton {
public:
    ButtonExplore() : CaptionedModeButton(0, TextId::Explore) {}
};

}  // namespace nw
