#include "survival/run/ButtonExit.hpp"

#include "engine/Engine.hpp"

namespace nw {

void ButtonExit::ExitGame() {
    if (pressed_) return;
    pressed_ = true;
    if (ads) ads->showInterstitial();
    startRoutine(PlaySound());
}

Routine ButtonExit::PlaySound() {
    sound_button->play();
    // A named awaitable: GCC 12 destroys a temporary one twice, with its captures.
    WaitWhile whilePlaying = waitWhile([s = sound_button] { return s && s->isPlaying(); });
    co_await whilePlaying;
    engine().loadScene(kMenuScene);
}

}  // namespace nw
