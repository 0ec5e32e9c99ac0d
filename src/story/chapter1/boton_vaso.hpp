#pragma once
// "Drink water": swaps the full glass for the one being drunk; pressable once.
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class boton_vaso final : public Component {
public:
    Ref<Text> button_text;
    Ref<LanguageSource> language;
    Ref<GameObject> vaso1;  // the full glass
    Ref<GameObject> vaso2;  // the glass being drunk, carrying Vaso2
    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("language", language)
            .need("vaso1", vaso1)
            .need("vaso2", vaso2);
    }

    void start() override;
    void DrinkWater();
};

}  // namespace nw
