#pragma once
#include "survival/SurvivalDoorButton.hpp"

namespace nw {

// The basement door: locked, and no Ana behind it (hers waits downstairs).
class ButtonPuertaSotanoS final : public LockedDoorButton {
public:
    Ref<VariablesPuertas> var_puertas;
    ButtonPuertaSotanoS() : LockedDoorButton(&VariablesSurvival::llave_sotano) {}
    void OpenDoor() override;
};

}  // namespace nw
