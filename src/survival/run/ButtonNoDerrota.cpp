/*
 * Swaps the continue offer for the play-again and exit buttons, then hides this button too.
 */
#include "survival/run/ButtonNoDerrota.hpp"

namespace nw {

void ButtonNoDerrota::ButtonNo() {
    sound_button->play();
    text_continuar->setActive(false);
    button_yes->setActive(false);
    button_playAgain->setActive(true);
    button_exit->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
