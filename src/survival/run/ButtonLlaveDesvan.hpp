/*
 * Ties the attic's pick-up to the getter for its drawn value and to the two key flags it can set,
 * and supplies the message object to the shared pick-up code.
 */
#pragma once
#include "survival/run/KeyPickupButton.hpp"

namespace nw {

// The attic key: the basement's or the main door's.
class ButtonLlaveDesvan final : public LowerKeyPickupButton {
public:
    // The flags stand in the order of the drawn value, as in takeKey: 0 is llave_sotano, then
    // llave_principal.
    ButtonLlaveDesvan()
        : LowerKeyPickupButton({&GenerarLlaves::GetLlaveDesvan,
                                {&VariablesSurvival::llave_sotano, &VariablesSurvival::llave_principal}}) {}
    Ref<GameObject> text_llave_desvan;

    void references(References& r) const override {
        LowerKeyPickupButton::references(r);
        r.need("text_llave_desvan", text_llave_desvan);
    }

protected:
    GameObject& message() const override { return *text_llave_desvan; }
};

}  // namespace nw
