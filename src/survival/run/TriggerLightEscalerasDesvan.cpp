/*
 * Toggles the staircase light and plays its sound on every player entry; the trigger is never
 * destroyed.
 */
#include "survival/run/TriggerLightEscalerasDesvan.hpp"

namespace nw {

void TriggerLightEscalerasDesvan::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The light's own active flag is the only state, so the first switch depends on how the scene
    // placed it.
    light_desvan_escaleras->setActive(!light_desvan_escaleras->activeSelf());
    musicSource->play();
}

}  // namespace nw
