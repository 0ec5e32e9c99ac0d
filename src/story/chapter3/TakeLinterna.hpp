#pragma once
// The flashlight's prompt: "Take" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class TakeLinterna final : public PromptTrigger {
public:
    Ref<GameObject>& button_takeLinterna = button;
};

}  // namespace nw
