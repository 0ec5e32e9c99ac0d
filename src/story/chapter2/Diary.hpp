#pragma once
// Chapter 2's diary prompt: "Read diary" without condition.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class Diary final : public PromptTrigger {
public:
    Ref<GameObject>& button_abrir_diario = button;
};

}  // namespace nw
