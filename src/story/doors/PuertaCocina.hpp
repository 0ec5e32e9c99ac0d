#pragma once
// The prompt of the kitchen door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaCocina final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_cocina = button;
};

}  // namespace nw
