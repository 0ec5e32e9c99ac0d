/*
 * Runs a key's pick-up from the press to the message, with derived classes supplying the objects
 * and the rule.
 */
#include "survival/run/KeyPickupButton.hpp"

#include "engine/Engine.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void KeyPickupButton::start() {
    writeCaption(*button_text, language->languageCode(), TextId::TakeKey);
}

// takeKey comes before showsMessage because LowerKeyPickupButton's rule reads llave_principal,
// which takeKey may just have set.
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

// The list needs at least one flag. With three, last is 2: answers 0 and 1 pick their own flag,
// while 2, 5 or -1 pick the third.
void KeyPickupButton::takeKey() {
    const std::int32_t door = (generador_llaves.get()->*doors_.query)();
    const auto last = static_cast<std::int32_t>(doors_.flags.size()) - 1;
    (*language).*doors_.flags[door >= 0 && door < last ? door : last] = 1;
}

float KeyPickupButton::draw() const {
    return engine().random().value();
}

bool KeyPickupButton::usualMessageRule() const {
    // Returns before drawing, so this mode uses up no random number.
    if (language->gameMode == 2) return false;
    return draw() < 0.3f;
}

}  // namespace nw
