/*
 * A room door that needs no key: it gives the shared door code only the kitchen's open flag.
 */
#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

class ButtonPuertaCocina final : public UnlockedRoomDoorButton {
public:
    ButtonPuertaCocina() : UnlockedRoomDoorButton(&VariablesPuertas::cocina_abierto) {}
};

}  // namespace nw
