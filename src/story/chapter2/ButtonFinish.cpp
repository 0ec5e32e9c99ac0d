/*
 * Ends the chapter: Sleep() activates the black screen, whose FinishScene2 does the timing, and
 * hides the controls and this button.
 */
#include "story/chapter2/ButtonFinish.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void ButtonFinish::start() {
    writeCaption(*button_text, language->languageCode(), TextId::Sleep);
}

void ButtonFinish::Sleep() {
    blackscreen->setActive(true);
    joystick->setActive(false);
    touchfield->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
