/*
 * Writes the key button's caption at start; PickUp() removes the key and then the button.
 */
#include "story/chapter5/KeyButton.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void KeyButton::start() {
    writeCaption(*button_text, language->languageCode(), TextId::TakeKey);
}

void KeyButton::PickUp() {
    destroy(*llave);
    musicSource->play();
    destroy(gameObject());
}

}  // namespace nw
