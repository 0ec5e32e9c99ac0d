#pragma once
// Declining the continue: the offer goes, the end choice comes, "YOU DIED" stays.
#include "engine/GameObject.hpp"
#include "survival/run/RunEndButton.hpp"

namespace nw {

class ButtonNoDerrota final : public RunEndButton {
public:
    Ref<GameObject> text_continuar;
    Ref<GameObject> button_exit, button_playAgain, button_yes;

    ButtonNoDerrota() : RunEndButton(TextId::DefeatNo) {}

    void references(References& r) const override {
        RunEndButton::references(r);
        r.need("text_continuar", text_continuar).need("button_exit", button_exit);
        r.need("button_playAgain", button_playAgain).need("button_yes", button_yes);
    }
    void ButtonNo();
};

}  // namespace nw
