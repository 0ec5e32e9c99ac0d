/*
 * A locked room door: it gives the shared door code the storage room's key flag and its open flag.
 */
#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

class ButtonPuertaTrasteroS final : public LockedRoomDoorButton {
public:
    ButtonPuertaTrasteroS()
        : LockedRoomDoorButton(&VariablesSurvival::llave_trastero, &VariablesPuertas::trastero_abierto) {}
};

}  // namespace nw
