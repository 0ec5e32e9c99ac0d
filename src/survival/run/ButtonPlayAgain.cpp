#include "survival/run/ButtonPlayAgain.hpp"

#include "engine/Engine.hpp"

namespace nw {

void ButtonPlayAgain::PlayAgain() {
    if (pressed_) return;
    pressed_ = true;
    startRoutine(PlaySound());
}

Routine ButtonPlayAgain::PlaySound() {
    sound_button->play();
    // A named awaitable: GCC 12 destroys a temporary one twice, with its captures.
    WaitWhile whilePlaying = waitWhile([s = sound_button] { return s && s->isPlaying(); });
    co_await whilePlaying;
    if (engine().random().range(0, 2) == 0 && ads) ads->showInterstitial();
    engine().loadScene(kRunScene);
}

}  // namespace nw
