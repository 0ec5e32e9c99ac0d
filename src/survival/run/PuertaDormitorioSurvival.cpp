/*
 * Repeats the unlock test throughout the stay, because entering never shows the button.
 */
#include "survival/run/PuertaDormitorioSurvival.hpp"

namespace nw {

void PuertaDormitorioSurvival::onTriggerStay(Collider& other) {
    if (isPlayer(other) && unlocked()) button->setActive(true);
}

}  // namespace nw
