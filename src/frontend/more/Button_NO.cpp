/*
 * Undoes askToSwitch: both language buttons and the normal screen return, and the question's parts
 * go.
 */
#include "frontend/more/Button_NO.hpp"

namespace nw {

void Button_NO::ButtonNo() {
    sound_button->play();
    button_english->setActive(true);
    button_espanol->setActive(true);
    showNormalScreen(true);
    button_yes->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
