#pragma once
#include "survival/run/PaperButton.hpp"

namespace nw {

// Reading the diary.
class ButtonReadDiary final : public PaperReadButton {
public:
    ButtonReadDiary() : PaperReadButton(TextId::ReadDiary) {}
};

}  // namespace nw
