/*
 * Undoes LeerNota(): picture and movement block off, prompt volume on, button hidden.
 */
#include "story/chapter5/ButtonNotaClose.hpp"

namespace nw {

void ButtonNotaClose::DejarNota() {
    musicSource->play();
    nota->setActive(false);
    movementBlock->setActive(false);
    SetNoteVolume(true);
    gameObject().setActive(false);
}

}  // namespace nw
