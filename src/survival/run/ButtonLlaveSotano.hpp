/*
 * Ties the basement's pick-up to the getter for its drawn value and to the two key flags it can
 * set, and supplies the message object to the shared pick-up code.
 */
#pragma once
#include "survival/run/KeyPickupButton.hpp"

namespace nw {

// The basement key: the main door's or the attic's.
class ButtonLlaveSotano final : public LowerKeyPickupButton {
public:
    // The flags stand in the order of the drawn value, as in takeKey: 0 is llave_principal, then
    // llave_desvan.
    ButtonLlaveSotano()
        : LowerKeyPickupButton({&GenerarLlaves::GetLlaveSotano,
                                {&VariablesSurvival::llave_principal, &VariablesSurvival::llave_desvan}}) {}
    Ref<GameObject> text_llave_sotano;

    void references(References& r) const override {
        LowerKeyPickupButton::references(r);
        r.need("text_llave_sotano", text_llave_sotano);
    }

protected:
    GameObject& message() const override { return *text_llave_sotano; }
};

}  // namespace nw
