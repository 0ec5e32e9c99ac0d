#pragma once
#include "survival/run/PaperText.hpp"

namespace nw {

// The diary of the run: the goal, and nothing is recorded.
class TextDiaryS final : public PaperText {
public:
    TextDiaryS() : PaperText(TextId::SurvivalDiary) {}
};

}  // namespace nw
