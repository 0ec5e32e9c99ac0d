#pragma once
// Starts chapter 1: at once when no story is in progress, else after the are-you-sure question.
#include "frontend/menu/MenuButton.hpp"

namespace nw {

class button_new_game final : public MenuLoadingButton {
public:
    SpriteRef newGame_english, nuevaPartida_spanish;
    Ref<GameObject> continuar, volver, seguro, yes, no;

    void references(References& r) const override {
        MenuLoadingButton::references(r);
        r.need("continuar", continuar)
            .need("volver", volver)
            .need("seguro", seguro)
            .need("yes", yes)
            .need("no", no);
    }

    void start() override { showCaption(newGame_english, nuevaPartida_spanish); }
    void NewGame();
};

}  // namespace nw
