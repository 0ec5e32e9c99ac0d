/*
 * Swaps the cables and updates the story flags the telephone and the cable prompt read.
 */
#include "story/chapter1/Button_cable.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Button_cable::start() {
    writeCaption(*button_text, language->languageCode(), TextId::FixCable);
}

void Button_cable::FixCable() {
    // AnswerTelephone now takes the last-call branch.
    language->cable = 1;
    language->llamada = 1;
    destroy(*cable);
    cable2->setActive(true);
    musicSource->play();
    destroy(gameObject());
}

}  // namespace nw
