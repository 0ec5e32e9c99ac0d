/*
 * Running out of time shows both teddy parts; touching her hides the head and activates muerte
 * instead.
 */
#include "survival/run/AnaLevantada.hpp"

namespace nw {

void AnaLevantada::timeRanOut() {
    cabeza_osito->setActive(true);
    cuerpo_osito->setActive(true);
}

void AnaLevantada::touched() {
    cabeza_osito->setActive(false);
    muerte->setActive(true);
}

}  // namespace nw
