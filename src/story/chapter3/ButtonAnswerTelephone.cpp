#include "story/chapter3/ButtonAnswerTelephone.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void ButtonAnswerTelephone::awake() {
    language = variables->languageCode();
    writeCaption(*button_text, language, TextId::AnswerPhone);
}

void ButtonAnswerTelephone::AnswerTelephone() {
    // The ringing thought must not stay on screen under the call.
    if (text_telefono1) destroy(*text_telefono1);
    musicSource2->play();
    musicSource->stop();
    telefono->setActive(false);
    anim_telef->setActive(true);
    variables->llamada = 0;
    gameObject().setActive(false);
}

}  // namespace nw
