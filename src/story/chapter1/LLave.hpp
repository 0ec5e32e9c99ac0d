#pragma once
// The key's prompt in the living room: "Take key" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class LLave final : public PromptTrigger {
public:
    Ref<GameObject>& button_llave = button;

protected:
    // The button removes itself when pressed; there is nothing left to show or hide.
    bool mayShow() const override { return static_cast<bool>(button); }
    bool mayHide() const override { return static_cast<bool>(button); }
};

}  // namespace nw
