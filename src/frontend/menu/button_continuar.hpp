#pragma once
// Continues the story at the saved chapter, through the loading screen.
#include "frontend/menu/MenuButton.hpp"

namespace nw {

class button_continuar final : public MenuLoadingButton {
public:
    SpriteRef continue_english, continuar_spanish;
    Ref<GameObject> newGame, back;

    void references(References& r) const override {
        MenuLoadingButton::references(r);
        r.need("newGame", newGame).need("back", back);
    }

    void start() override { showCaption(continue_english, continuar_spanish); }
    void Continuar();
};

}  // namespace nw
