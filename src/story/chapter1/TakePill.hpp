#pragma once
// The morning pill's prompt: "Take pill" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class TakePill final : public PromptTrigger {
public:
    Ref<GameObject>& button_take_pill = button;
};

}  // namespace nw
