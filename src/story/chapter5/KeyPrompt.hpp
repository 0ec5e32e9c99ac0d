#pragma once
// The prompt of one of the last night's keys: "Take key" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class KeyPrompt : public PromptTrigger {
public:
    Ref<GameObject>& button_coger_llave = button;

protected:
    // The button removes itself when the key is taken; there is nothing left to show or hide.
    bool mayShow() const override { return static_cast<bool>(button); }
    bool mayHide() const override { return static_cast<bool>(button); }
};

// The basement key's prompt.
class LLave_1 final : public KeyPrompt {};
// The main-door key's prompt.
class Llave_2 final : public KeyPrompt {};

}  // namespace nw
