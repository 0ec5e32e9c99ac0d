/*
 * Here waiting activates muerte, while touching her in time brings up both teddy parts.
 */
#include "survival/run/AnaSentada.hpp"

namespace nw {

void AnaSentada::awake() {
    AnaCountdown::awake();
    // Needs the time the base has just armed: in mode 1 that is 6 - 2 = 4 seconds left, otherwise
    // 4.5 - 2 = 2.5.
    time_resta = time - 2.0f;
}

void AnaSentada::timeRanOut() {
    osito_cuerpo->setActive(true);
    muerte->setActive(true);
}

void AnaSentada::touched() {
    osito_cuerpo->setActive(true);
    cabeza_osito->setActive(true);
}

}  // namespace nw
