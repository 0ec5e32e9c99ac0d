/*
 * Plays the click, shows the first level's buttons, then hides the story level's, its own object
 * last.
 */
#include "frontend/menu/Butto_Back.hpp"

namespace nw {

void Butto_Back::Back() {
    sound_button->play();
    storyMode->setActive(true);
    survival->setActive(true);
    more->setActive(true);
    newGame->setActive(false);
    continuar->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
