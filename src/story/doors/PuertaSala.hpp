#pragma once
// The prompt of the lounge door: shows its button while the player is in the doorway and the door is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaSala final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_sala = button;
};

}  // namespace nw
