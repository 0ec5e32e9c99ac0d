/*
 * Rechecks while the player stays, so the button appears once the pill message goes.
 */
#include "story/chapter1/OpenDiario.hpp"

namespace nw {

void OpenDiario::onTriggerStay(Collider& other) {
    if (isPlayer(other) && noPillMessage() && !button->activeSelf()) button->setActive(true);
}

}  // namespace nw
