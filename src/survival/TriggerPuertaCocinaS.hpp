/*
 * Ties the shared room-door prompt to the kitchen's own flag, cocina_abierto.
 */
#pragma once
#include "survival/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaCocinaS final : public RoomDoorPrompt {
public:
    TriggerPuertaCocinaS() : RoomDoorPrompt(&VariablesPuertas::cocina_abierto) {}
};

}  // namespace nw
