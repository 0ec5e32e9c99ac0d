#pragma once
// The pill's prompt: the take-pill button while the player stands by the pill.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class TriggerPill final : public PromptTrigger {
public:
    Ref<GameObject>& button_take_pill = button;
};

}  // namespace nw
