/*
 * Colours each language button by comparing its own code with the current language, and lets only
 * the other language's button open the question. Nothing is switched here; that waits for
 * Button_YES.
 */
#include "frontend/more/LanguageButton.hpp"

namespace nw {

void LanguageButton::awake() {
    // Paints only red: the other button keeps its scene colours until ChangeColor.
    if (language->languageCode() == code_) paint(kRed);
}

void LanguageButton::ChangeColor() {
    paint(language->languageCode() == code_ ? kRed : kWhite);
}

void LanguageButton::askToSwitch(const Ref<GameObject>& otherButton) {
    // With language 1, a press on the Spanish button does nothing, not even the click.
    if (language->languageCode() == code_) return;
    sound_button->play();
    otherButton->setActive(false);
    showNormalScreen(false);
    button_yes->setActive(true);
    button_no->setActive(true);
    gameObject().setActive(false);
}

// Pressed and disabled colours, the multiplier and the fade stay as the scene set them.
void LanguageButton::paint(glm::vec4 color) {
    Button* button = gameObject().getComponent<Button>();
    if (!button) throw NullReference(gameObject().name() + " has no button to colour");
    // Normal, highlighted and selected share one colour, so hovering or selecting doesn't hide
    // which language is current.
    button->colors.normalColor = button->colors.highlightedColor = button->colors.selectedColor = color;
}

}  // namespace nw
