#pragma once
// Leaves for the More screen once the click has played.
#include "frontend/menu/MenuButton.hpp"

namespace nw {

class button_more final : public MenuButton {
public:
    SpriteRef more_english, mas_spanish;

    void start() override { showCaption(more_english, mas_spanish); }
    void ButtonMore() { leaveFor("More"); }
};

}  // namespace nw
