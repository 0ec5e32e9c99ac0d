#pragma once
// The prompt of the stairs door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaEscaleras final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_escaleras = button;
};

}  // namespace nw
