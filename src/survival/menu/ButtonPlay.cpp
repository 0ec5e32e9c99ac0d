/*
 * Plays the click, stores the chosen mode and map from the menu's holder on disk, then activates
 * the blocking object and the loading screen.
 */
#include "survival/menu/ButtonPlay.hpp"

#include "engine/Engine.hpp"
#include "persistence/SurvivalChoice.hpp"

namespace nw {

void ButtonPlay::Play() {
    sound_button->play();
    SurvivalChoice(engine().paths()).writeWhole(variables->gameMode, variables->map);
    bloqueo_pantalla->setActive(true);
    loading_screen->setActive(true);
}

}  // namespace nw
