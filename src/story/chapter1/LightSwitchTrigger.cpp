/*
 * Switches the light and plays the sound only when the player's entry would change the light's
 * state.
 */
#include "story/chapter1/LightSwitchTrigger.hpp"

namespace nw {

void LightSwitchTrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || lightsalon->activeSelf() == turnsOn_) return;
    lightsalon->setActive(turnsOn_);
    musicSource->play();
}

}  // namespace nw
