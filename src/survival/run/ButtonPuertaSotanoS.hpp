#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

// The basement door: locked, and no Ana behind it (hers waits downstairs).
class ButtonPuertaSotanoS final : public LockedSurvivalDoorButton {
public:
    Ref<VariablesPuertas> var_puertas;

    void references(References& r) const override {
        LockedSurvivalDoorButton::references(r);
        r.need("var_puertas", var_puertas);
    }
    ButtonPuertaSotanoS() : LockedSurvivalDoorButton(&VariablesSurvival::llave_sotano) {}
    void OpenDoor() override;
};

}  // namespace nw
