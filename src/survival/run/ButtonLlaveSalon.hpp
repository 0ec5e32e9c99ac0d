/*
 * Ties the salon's pick-up to its drawn value and its three possible key flags. The overrides hand
 * the shared pick-up code the model and message to work on, and leave the message decision to the
 * usual rule.
 */
#pragma once
#include "engine/Audio.hpp"
#include "survival/run/KeyPickupButton.hpp"

namespace nw {

// The salon key.
class ButtonLlaveSalon final : public KeyPickupButton {
public:
    // The flags stand in the order takeKey tests them: 0 llave_trastero, 1 llave_desvan, then
    // llave_sotano. Change both together.
    ButtonLlaveSalon()
        : KeyPickupButton({&GenerarLlaves::GetLlaveSalon,
                           {&VariablesSurvival::llave_trastero, &VariablesSurvival::llave_desvan,
                            &VariablesSurvival::llave_sotano}}) {}
    Ref<GameObject> llave;
    Ref<GameObject> text_llave_salon;
    Ref<AudioSource> audio_clock;  // the salon's clock; the pick-up leaves it alone

    void references(References& r) const override {
        KeyPickupButton::references(r);
        r.need("llave", llave).need("text_llave_salon", text_llave_salon).may("audio_clock", audio_clock);
    }

protected:
    GameObject& keyModel() const override { return *llave; }
    GameObject& message() const override { return *text_llave_salon; }
    bool showsMessage() override { return usualMessageRule(); }
};

}  // namespace nw
