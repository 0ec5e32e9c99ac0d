/*
 * Starts the routine that loads Menu after the click sound.
 */
#include "frontend/more/Button_MENU.hpp"

#include "frontend/ClickThenLoad.hpp"

namespace nw {

void Button_MENU::Menu() {
    startRoutine(ClickThenLoad(&engine(), sound_button, "Menu"));
}

}  // namespace nw
