/*
 * A locked room door: it gives the shared door code the salon's key flag and its open flag.
 */
#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

class ButtonPuertaSalonS final : public LockedRoomDoorButton {
public:
    ButtonPuertaSalonS()
        : LockedRoomDoorButton(&VariablesSurvival::llave_salon, &VariablesPuertas::salon_abierto) {}
};

}  // namespace nw
