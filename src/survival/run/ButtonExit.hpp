#pragma once
// Leave the run: an interstitial is asked for at the press, then the click plays out and the survival
// menu loads.
#include "platform/AdMediation.hpp"
#include "survival/run/RunEndButton.hpp"

namespace nw {

class ButtonExit final : public RunEndButton {
public:
    static constexpr const char* kMenuScene = "Survival_Menu";
    AdMediation* ads = nullptr;  // none: the exit still happens

    ButtonExit() : RunEndButton(TextId::ExitRun) {}

    void ExitGame();
    Routine PlaySound();

private:
    bool pressed_ = false;  // a second tap while the click plays asks for no second advertisement
};

}  // namespace nw
