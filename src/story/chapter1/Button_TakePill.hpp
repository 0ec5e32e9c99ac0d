#pragma once
// Chapter 1's pill: taking it is what lets the player out of the bedroom.
#include "story/PillButton.hpp"

namespace nw {

class Button_TakePill final : public PillButton {
public:
    Button_TakePill() : PillButton(1) {}
};

}  // namespace nw
