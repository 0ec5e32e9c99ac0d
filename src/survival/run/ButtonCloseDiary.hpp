#pragma once
#include "survival/run/PaperButton.hpp"

namespace nw {

// Closing the diary.
class ButtonCloseDiary final : public PaperCloseButton {
public:
    ButtonCloseDiary() : PaperCloseButton(TextId::CloseDiary) {}
};

}  // namespace nw
