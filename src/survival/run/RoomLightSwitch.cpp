/*
 * Sets the light and arms the other volume, but stays armed itself when the light already matches.
 */
#include "survival/run/RoomLightSwitch.hpp"

namespace nw {

void RoomLightSwitch::onTriggerEnter(Collider& collider) {
    if (!collider.gameObject().compareTag("Player") || light_banio->activeSelf() == turnsOn_) return;
    light_banio->setActive(turnsOn_);
    other().setActive(true);
    musicSource->play();
    gameObject().setActive(false);
}

}  // namespace nw
