/*
 * Ties the shared room-door prompt to the banio_abierto flag.
 */
#pragma once
#include "survival/run/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaBanioS final : public RoomDoorPrompt {
public:
    // A pointer to member names the field, not a particular VariablesPuertas object.
    TriggerPuertaBanioS() : RoomDoorPrompt(&VariablesPuertas::banio_abierto) {}
};

}  // namespace nw
