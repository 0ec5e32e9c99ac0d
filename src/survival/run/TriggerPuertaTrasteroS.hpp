/*
 * Ties the shared room-door prompt to the trastero_abierto flag of VariablesPuertas.
 */
#pragma once
#include "survival/run/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaTrasteroS final : public RoomDoorPrompt {
public:
    TriggerPuertaTrasteroS() : RoomDoorPrompt(&VariablesPuertas::trastero_abierto) {}
};

}  // namespace nw
