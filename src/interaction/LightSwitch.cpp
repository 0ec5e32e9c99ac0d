/*
 * Ignores colliders not tagged Player, and compares the light's state before asking ready().
 */
#include "interaction/LightSwitch.hpp"

namespace nw {

void LightSwitch::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (light().activeSelf() == turnsOn_ || !ready()) return;
    light().setActive(turnsOn_);
    musicSource->play();
}

}  // namespace nw
