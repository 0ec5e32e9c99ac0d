#pragma once
// "Take key": the main-door key.
#include "story/chapter5/KeyButton.hpp"

namespace nw {

class Button_llave_2 final : public KeyButton {
public:
    void TakeKey() {
        language->llave_principal = 1;
        PickUp();
    }
};

}  // namespace nw
