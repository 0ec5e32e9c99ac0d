#pragma once
// Cancels the language switch: the normal screen again, language and save file untouched.
#include "frontend/more/MoreScreenSwitch.hpp"

namespace nw {

class Button_NO final : public MoreScreenSwitch {
public:
    Ref<GameObject> button_english, button_espanol, button_yes;

    void references(References& r) const override {
        MoreScreenSwitch::references(r);
        r.need("button_english", button_english)
            .need("button_espanol", button_espanol)
            .need("button_yes", button_yes);
    }

    void ButtonNo();
};

}  // namespace nw
