#pragma once
// The kitchen glass's prompt: "Drink water" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class VasoAgua final : public PromptTrigger {
public:
    Ref<GameObject>& button_vaso = button;
};

}  // namespace nw
