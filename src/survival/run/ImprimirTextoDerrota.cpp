/*
 * Counts down while its object is active, shows one of two button sets, then rearms for another
 * defeat.
 */
#include "survival/run/ImprimirTextoDerrota.hpp"

namespace nw {

void ImprimirTextoDerrota::update() {
    timeLeft = timeLeft - deltaTime();
    if (timeLeft >= 0.0f) return;
    text_hasMuerto->setActive(true);
    if (variables->adShown != 1 && online()) {
        // Set when the offer appears, not when it is accepted, so a later defeat that still finds
        // 1 gets the end choice.
        variables->adShown = 1;
        button_yes->setActive(true);
        button_no->setActive(true);
        text_continuar->setActive(true);
    } else {
        button_playAgain->setActive(true);
        button_exit->setActive(true);
    }
    timeLeft = kDelaySeconds;
    gameObject().setActive(false);
}

}  // namespace nw
