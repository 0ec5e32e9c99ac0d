/*
 * Sets the flashlight to this volume's state when the player enters, with a sound only if that
 * state really changes.
 */
#include "survival/run/FlashlightSwitch.hpp"

namespace nw {

void FlashlightSwitch::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (linternaJugador->activeSelf() == turnsOn_ || variables->linterna != 1) return;
    linternaJugador->setActive(turnsOn_);
    musicSource->play();
}

}  // namespace nw
