/*
 * Needs headache at 1 and text_pill gone, not merely hidden, before it shows the button.
 */
#include "story/chapter1/PuertaDormitorio.hpp"

namespace nw {

void PuertaDormitorio::onTriggerStay(Collider& other) {
    if (isPlayer(other) && pillTakenAndMessageGone() && !button->activeSelf()) button->setActive(true);
}

}  // namespace nw
