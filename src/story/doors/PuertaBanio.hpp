#pragma once
// The prompt of the bathroom door: shows its button while the player is in the doorway and the door is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaBanio final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_banio = button;
};

}  // namespace nw
