/*
 * Plays the click and loads the menu scene only after it ends, so the change cannot cut it short.
 */
#include "survival/ButtonMenu.hpp"

#include "engine/Engine.hpp"

namespace nw {

void ButtonMenu::Menu() { startRoutine(PlaySound()); }

Routine ButtonMenu::PlaySound() {
    sound_button->play();
    Ref<AudioSource> sound = sound_button;
    // A sound source that is gone also ends the wait.
    co_await waitWhile([sound] { return sound && sound->isPlaying(); });
    engine().loadScene("Menu");
}

}  // namespace nw
