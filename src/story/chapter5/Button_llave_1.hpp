#pragma once
// "Take key": the basement key, with "The basement key." on screen.
#include "story/chapter5/KeyButton.hpp"

namespace nw {

class Button_llave_1 final : public KeyButton {
public:
    Ref<GameObject> text_llave;  // the TextLlaveSotano message

    void references(References& r) const override {
        KeyButton::references(r);
        r.need("text_llave", text_llave);
    }
    void TakeKey() {
        language->llave_sotano = 1;
        text_llave->setActive(true);
        PickUp();
    }
};

}  // namespace nw
