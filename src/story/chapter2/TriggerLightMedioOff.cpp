/*
 * Destroys the light rather than deactivating it, and plays the sound.
 */
#include "story/chapter2/TriggerLightMedioOff.hpp"

namespace nw {

void TriggerLightMedioOff::act() {
    destroy(*light_medio);
    musicSource->play();
}

}  // namespace nw
