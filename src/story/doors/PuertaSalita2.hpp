#pragma once
// The prompt of the second small room's door: shows its button while the player is in the doorway and the
// door is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaSalita2 final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_salita_2 = button;
};

}  // namespace nw
