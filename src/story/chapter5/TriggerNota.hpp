#pragma once
// The note's prompt: "Read note" while the player stands at it. Its volume is the note's own collider,
// which the note buttons turn off while the note is open.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class TriggerNota final : public PromptTrigger {
public:
    Ref<GameObject>& button_abrir_nota = button;
};

}  // namespace nw
