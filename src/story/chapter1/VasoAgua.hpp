#pragma once
// The kitchen glass's prompt: "Drink water" while the player stands at it.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class VasoAgua final : public PromptTrigger {
public:
    Ref<GameObject>& button_vaso = button;

protected:
    // The button removes itself when pressed; there is nothing left to show or hide.
    bool mayShow() const override { return static_cast<bool>(button); }
    bool mayHide() const override { return static_cast<bool>(button); }
};

}  // namespace nw
