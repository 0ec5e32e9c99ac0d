#pragma once
// Chapter 2's pill: it cures the headache.
#include "story/PillButton.hpp"

namespace nw {

class ButtonTakePill2 final : public PillButton {
public:
    ButtonTakePill2() : PillButton(0) {}
};

}  // namespace nw
