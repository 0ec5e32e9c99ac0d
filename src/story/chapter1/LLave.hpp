#pragma once
// The key's prompt in the living room: "Take key" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class LLave final : public PromptTrigger {
public:
    Ref<GameObject>& button_llave = button;
};

}  // namespace nw
