#pragma once
// The telephone's prompt in chapter 4: "Answer phone" while the player stands at it, ringing or not.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class AnswerTelephone final : public PromptTrigger {
public:
    Ref<GameObject>& button_telefono = button;

protected:
    // The answer removes the button; nothing is left to show or hide.
    bool mayShow() const override { return static_cast<bool>(button); }
    bool mayHide() const override { return static_cast<bool>(button); }
};

}  // namespace nw
