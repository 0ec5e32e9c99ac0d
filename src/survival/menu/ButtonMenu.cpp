#include "survival/menu/ButtonMenu.hpp"

#include "engine/Engine.hpp"

namespace nw {

void ButtonMenu::Menu() {
    startRoutine(PlaySound());
}

Routine ButtonMenu::PlaySound() {
    sound_button->play();
    // Tested once a frame; a plain loop keeps captured handles out of the awaited expression.
    while (sound_button->isPlaying()) co_await nextFrame();
    engine().loadScene("Menu");
}

}  // namespace nw
