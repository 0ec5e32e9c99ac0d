#pragma once
// The prompt of the second bedroom door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaDormitorio2 final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_dormitorio = button;
};

}  // namespace nw
