#pragma once
// The telephone's prompt in a run: the answer button while the player stands by the telephone.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class TriggerTelefonoS final : public PromptTrigger {
public:
    Ref<GameObject>& button_answer = button;
};

}  // namespace nw
