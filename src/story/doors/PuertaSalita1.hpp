#pragma once
// The prompt of the first small room's door: shows its button while the player is in the doorway and the door
// is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaSalita1 final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_salita_1 = button;
};

}  // namespace nw
