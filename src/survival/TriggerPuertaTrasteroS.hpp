/*
 * Ties the shared room-door prompt to the storage room's flag, trastero_abierto.
 */
#pragma once
#include "survival/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaTrasteroS final : public RoomDoorPrompt {
public:
    TriggerPuertaTrasteroS() : RoomDoorPrompt(&VariablesPuertas::trastero_abierto) {}
};

}  // namespace nw
