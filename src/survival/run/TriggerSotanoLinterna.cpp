#include "survival/run/TriggerSotanoLinterna.hpp"

namespace nw {

void TriggerSotanoLinterna::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (variables->linterna == 1) {
        if (bloqueo) destroy(*bloqueo);  // already gone after the first entry with the flashlight
    } else if (variables->linterna == 0 && !text_linterna->activeSelf()) {
        text_linterna->setActive(true);
    }
}

}  // namespace nw
