#pragma once
// The prompt of the first small room's door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaSalita1 final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_salita_1 = button;
};

}  // namespace nw
