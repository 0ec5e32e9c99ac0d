#include "story/chapter4/button_telephone.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void button_telephone::awake() {
    language = variables->languageCode();
    writeCaption(*button_text, language, TextId::AnswerPhone);
}

void button_telephone::AnswerTelephone() {
    destroy(*joystick);
    destroy(*panel);
    musicSource2->play();
    musicSource->stop();  // already silent if the basement door took the ringing
    destroy(*telefono);
    blackscreen->setActive(true);
    destroy(*player);
    anim_final->setActive(true);
    destroy(gameObject());
}

}  // namespace nw
