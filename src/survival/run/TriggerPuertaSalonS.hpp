/*
 * Ties the shared room-door prompt to the salon_abierto flag of VariablesPuertas.
 */
#pragma once
#include "survival/run/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaSalonS final : public RoomDoorPrompt {
public:
    TriggerPuertaSalonS() : RoomDoorPrompt(&VariablesPuertas::salon_abierto) {}
};

}  // namespace nw
