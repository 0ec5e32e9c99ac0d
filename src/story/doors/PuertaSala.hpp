#pragma once
// The prompt of the lounge door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaSala final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_sala = button;
};

}  // namespace nw
