/*
 * Captions the button at start and applies the pill's effects when pressed.
 */
#include "story/PillButton.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void PillButton::start() {
    language = variables->languageCode();
    writeCaption(*button_text, language, TextId::TakePill);
}

void PillButton::TakePill() {
    destroy(*pill);
    destroy(*headache);
    // With chapter 1's value, headache goes from 0 to 1.
    variables->headache = headacheAfter_;
    text_pill->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
