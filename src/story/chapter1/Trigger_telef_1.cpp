/*
 * Starts the ringing and its message and sets llamada, which Trigger_Answer's prompt requires.
 */
#include "story/chapter1/Trigger_telef_1.hpp"

namespace nw {

void Trigger_telef_1::act() {
    musicSource->play();
    text_telefono_1->setActive(true);
    variables->llamada = 1;
}

}  // namespace nw
