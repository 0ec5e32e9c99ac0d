/*
 * Ties the shared room-door prompt to the sotano_abierto flag of VariablesPuertas.
 */
#pragma once
#include "survival/run/RoomDoorPrompt.hpp"

namespace nw {

class TriggerPuertaSotano final : public RoomDoorPrompt {
public:
    TriggerPuertaSotano() : RoomDoorPrompt(&VariablesPuertas::sotano_abierto) {}
};

}  // namespace nw
