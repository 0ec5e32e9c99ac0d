#pragma once
// The prompt of the dining-room door: shows its button while the player is in the doorway and the door is
// shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaComedor final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_comedor = button;
};

}  // namespace nw
