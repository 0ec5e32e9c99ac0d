/*
 * Swaps the question for the story level's buttons.
 */
#include "frontend/menu/ButtonNo.hpp"

namespace nw {

void ButtonNo::No() {
    sound_button->play();
    // StoryMode set this flag from the save, so nothing is read here.
    if (story_mode->continuarExists) continuar->setActive(true);
    seguro->setActive(false);
    yes->setActive(false);
    newGame->setActive(true);
    volver->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
