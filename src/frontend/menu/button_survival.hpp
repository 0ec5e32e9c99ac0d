#pragma once
// Leaves for the survival menu once the click has played.
#include "frontend/menu/MenuButton.hpp"

namespace nw {

class button_survival final : public MenuButton {
public:
    SpriteRef survival_english, supervivencia_spanish;

    void start() override { showCaption(survival_english, supervivencia_spanish); }
    void SurvivalMode() { leaveFor("Survival_Menu"); }
};

}  // namespace nw
