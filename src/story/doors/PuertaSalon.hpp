#pragma once
// The prompt of the salon door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaSalon final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_salon = button;
};

}  // namespace nw
