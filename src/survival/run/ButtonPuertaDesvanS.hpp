/*
 * A locked room door: it gives the shared door code the attic's key flag and its open flag.
 */
#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

class ButtonPuertaDesvanS final : public LockedRoomDoorButton {
public:
    ButtonPuertaDesvanS()
        : LockedRoomDoorButton(&VariablesSurvival::llave_desvan, &VariablesPuertas::desvan_abierto) {}
};

}  // namespace nw
