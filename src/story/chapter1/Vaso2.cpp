/*
 * Times the drink: hides the mesh, later shows it and sets vasoagua, then brings up the message.
 */
#include "story/chapter1/Vaso2.hpp"

namespace nw {

void Vaso2::awake() {
    mesh->setEnabled(false);
    contador = 0.0f;
    activado = false;
    musicSource->play();
}

void Vaso2::onTime() {
    // Tested first, with the message in the else: a jump from 1.9 to 3.2 s still sets the flag,
    // and the message waits a frame.
    if (contador >= kDrunkSeconds && !activado) {
        mesh->setEnabled(true);
        activado = true;
        variables->vasoagua = 1;
    } else if (contador >= kMessageSeconds) {
        text_vaso->setActive(true);
        destroySelf();
    }
}

}  // namespace nw
