/*
 * Each time the player enters, the flashlight flag decides between removing the barrier and
 * showing the message.
 */
#include "story/chapter3/Trigger_bloqueo_sotano.hpp"

namespace nw {

void Trigger_bloqueo_sotano::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (variables->linterna == 1) {
        // The barrier is an optional reference, so test it before dereferencing.
        if (bloqueo) destroy(*bloqueo);
    } else if (!text_linterna->activeSelf()) {
        text_linterna->setActive(true);
    }
}

}  // namespace nw
