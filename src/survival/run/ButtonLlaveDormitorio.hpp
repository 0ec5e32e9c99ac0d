#pragma once
#include "survival/run/KeyPickupButton.hpp"

namespace nw {

// The bedroom key. It also unlocks the bedroom door: at once when no message is shown, otherwise when
// the message ends.
class ButtonLlaveDormitorio final : public KeyPickupButton {
public:
    ButtonLlaveDormitorio()
        : KeyPickupButton({&GenerarLlaves::GetLlaveDormitorio,
                           {&VariablesSurvival::llave_trastero, &VariablesSurvival::llave_salon}}) {}
    Ref<GameObject> llave;
    Ref<GameObject> text_llave_dormitorio;

    void references(References& r) const override {
        KeyPickupButton::references(r);
        r.need("llave", llave).need("text_llave_dormitorio", text_llave_dormitorio);
    }

protected:
    GameObject& keyModel() const override { return *llave; }
    GameObject& message() const override { return *text_llave_dormitorio; }
    bool showsMessage() override;
};

}  // namespace nw
