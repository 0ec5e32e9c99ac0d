#pragma once
// The prompt of the third small room's door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaSalita3 final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_salita_3 = button;
};

}  // namespace nw
