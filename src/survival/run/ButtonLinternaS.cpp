/*
 * Writes the caption at start; a press removes the flashlight model, records it as taken and
 * destroys the button.
 */
#include "survival/run/ButtonLinternaS.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void ButtonLinternaS::start() {
    writeCaption(*button_text, language->languageCode(), TextId::TakeFlashlight);
}

void ButtonLinternaS::TakeLinterna() {
    musicSource->play();
    destroy(*linterna);
    // FlashlightSwitch compares this with exactly 1 before it lets its volumes work.
    language->linterna = 1;
    destroy(gameObject());
}

}  // namespace nw
