/*
 * Ties the shared room-door prompt to the desvan_abierto flag of VariablesPuertas.
 */
#pragma once
#include "survival/run/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaDesvan final : public RoomDoorPrompt {
public:
    TriggerPuertaDesvan() : RoomDoorPrompt(&VariablesPuertas::desvan_abierto) {}
};

}  // namespace nw
