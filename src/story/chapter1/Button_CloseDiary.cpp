/*
 * Reverses the opening steps; the button is hidden, not destroyed, so it can return.
 */
#include "story/chapter1/Button_CloseDiary.hpp"

namespace nw {

void Button_CloseDiary::CloseDiary() {
    musicSource->play();
    ShowPages(false);
    movementBlock->setActive(false);
    SetDiaryVolume(true);
    gameObject().setActive(false);
}

}  // namespace nw
