/*
 * Ties the storage room's pick-up to its drawn value and its three possible key flags, and adds a
 * step of its own that works on the room's light. The model, the message and the usual message
 * rule are supplied through overrides.
 */
#pragma once
#include "survival/run/KeyPickupButton.hpp"

namespace nw {

// The storage-room key. Taking it may put the room's light out.
class ButtonLlaveTrastero final : public KeyPickupButton {
public:
    // The drawn value picks the flag by its place in this list, so the order carries meaning and
    // must follow the getter's numbering.
    ButtonLlaveTrastero()
        : KeyPickupButton({&GenerarLlaves::GetLlaveTrastero,
                           {&VariablesSurvival::llave_salon, &VariablesSurvival::llave_desvan,
                            &VariablesSurvival::llave_sotano}}) {}
    Ref<GameObject> llave;
    Ref<GameObject> text_llave_trastero;
    Ref<AudioSource> sound_light;
    Ref<GameObject> luz_trastero;
    // These two have to agree with the light: when extraStep puts it out, the "on" trigger becomes
    // active and the "off" one inactive.
    Ref<GameObject> trigger_light_on, trigger_light_off;

    void references(References& r) const override {
        KeyPickupButton::references(r);
        r.need("llave", llave)
            .need("text_llave_trastero", text_llave_trastero)
            .need("sound_light", sound_light);
        r.need("luz_trastero", luz_trastero).need("trigger_light_on", trigger_light_on);
        r.need("trigger_light_off", trigger_light_off);
    }

protected:
    GameObject& keyModel() const override { return *llave; }
    GameObject& message() const override { return *text_llave_trastero; }
    void extraStep() override;
    bool showsMessage() override { return usualMessageRule(); }
};

}  // namespace nw
