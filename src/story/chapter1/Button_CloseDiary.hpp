#pragma once
// "Close diary": hides the pages and frees the player; the prompt offers "Read diary" again by itself.
#include "story/DiaryButton.hpp"

namespace nw {

class Button_CloseDiary final : public DiaryButton {
public:
    void start() override { Caption(TextId::CloseDiary); }
    void CloseDiary();
};

}  // namespace nw
