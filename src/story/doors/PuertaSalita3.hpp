#pragma once
// The prompt of the third small room's door: shows its button while the player is in the doorway and the door
// is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaSalita3 final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_salita_3 = button;
};

}  // namespace nw
