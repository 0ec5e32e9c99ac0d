#pragma once
// The prompt of the stairs door: shows its button while the player is in the doorway and the door is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaEscaleras final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_escaleras = button;
};

}  // namespace nw
