#pragma once
// The prompt of the bathroom door: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaBanio final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_banio = button;
};

}  // namespace nw
