#pragma once
// Chapter 4's diary prompt: "Read diary" without condition.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class OpenDiario2 final : public PromptTrigger {
public:
    Ref<GameObject>& button_abrir_diario = button;
};

}  // namespace nw
