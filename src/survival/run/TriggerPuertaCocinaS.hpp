/*
 * Ties the shared room-door prompt to the cocina_abierto flag of VariablesPuertas.
 */
#pragma once
#include "survival/run/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaCocinaS final : public RoomDoorPrompt {
public:
    TriggerPuertaCocinaS() : RoomDoorPrompt(&VariablesPuertas::cocina_abierto) {}
};

}  // namespace nw
