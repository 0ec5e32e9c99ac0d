#include "survival/run/KeyPickupButton.hpp"

#include "engine/Engine.hpp"
#include "survival/LocalizedText.hpp"

namespace nw {

void KeyPickupButton::start() {
    writeLocalized(*button_text, language->language, "Take key", "Coger llave");
}

void KeyPickupButton::CogerLlave() {
    musicSource->play();
    destroy(keyModel());
    destroy(*luz_llave);
    extraStep();
    takeKey();
    if (showsMessage())
        message().setActive(true);
    else
        destroy(message());
    destroy(gameObject());
}

float KeyPickupButton::draw() const {
    return engine().random().value();
}

bool KeyPickupButton::usualMessageRule() const {
    if (language->gameMode == 2) return false;
    return draw() < 0.3f;
}

}  // namespace nw
