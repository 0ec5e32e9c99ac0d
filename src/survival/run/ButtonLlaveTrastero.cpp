/*
 * On a draw below 0.3, puts the light out with a sound and swaps the two triggers to match the
 * dark room.
 */
#include "survival/run/ButtonLlaveTrastero.hpp"

namespace nw {

void ButtonLlaveTrastero::extraStep() {
    if (draw() < 0.3f) {
        luz_trastero->setActive(false);
        trigger_light_on->setActive(true);
        trigger_light_off->setActive(false);
        sound_light->play();
    }
}

}  // namespace nw
