#pragma once
// The prompt of the dining-room door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaComedor final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_comedor = button;
};

}  // namespace nw
