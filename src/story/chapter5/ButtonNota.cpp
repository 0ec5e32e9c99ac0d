/*
 * Swaps this button for the close button and sets the reading state that DejarNota() undoes.
 */
#include "story/chapter5/ButtonNota.hpp"

namespace nw {

void ButtonNota::LeerNota() {
    musicSource->play();
    nota->setActive(true);
    button_close_nota->setActive(true);
    movementBlock->setActive(true);
    SetNoteVolume(false);
    gameObject().setActive(false);
}

}  // namespace nw
