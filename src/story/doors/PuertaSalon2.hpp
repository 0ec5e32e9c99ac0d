#pragma once
// The prompt of the salon door of the later chapters: shows its button while the player is in the doorway and
// the door is shut.
#include "story/doors/ShutDoorPrompt.hpp"

namespace nw {

class PuertaSalon2 final : public ShutDoorPrompt {
public:
    Ref<GameObject>& button_open_salon = button;
};

}  // namespace nw
