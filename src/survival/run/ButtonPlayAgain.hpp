#pragma once
// Play again: the click plays out, an interstitial is asked for in about half of the reloads, and a
// new run begins.
#include "platform/AdMediation.hpp"
#include "survival/run/RunEndButton.hpp"

namespace nw {

class ButtonPlayAgain final : public RunEndButton {
public:
    static constexpr const char* kRunScene = "Survival_1";
    AdMediation* ads = nullptr;  // none: the reload still happens

    ButtonPlayAgain() : RunEndButton(TextId::PlayAgain) {}

    void PlayAgain();
    Routine PlaySound();

private:
    bool pressed_ = false;  // a second tap while the click plays starts nothing more
};

}  // namespace nw
