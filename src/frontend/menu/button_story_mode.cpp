/*
 * Opens the story level and records whether continue was offered, so that ButtonNo can restore the
 * same set without reading the save.
 */
#include "frontend/menu/button_story_mode.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void button_story_mode::start() {
    showCaption(storyMode_english, storyMode_spanish);
    continuarExists = false;
}

void button_story_mode::StoryMode() {
    sound_button->play();
    survival->setActive(false);
    more->setActive(false);
    newGame->setActive(true);
    // Chapter 0 counts as no story in progress; 1 already offers continue.
    if (GameSave(engine().paths()).readChapter() >= 1) {
        continuar->setActive(true);
        continuarExists = true;
    }
    volver->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
