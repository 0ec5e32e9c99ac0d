/*
 * Answers the telephone in one of two ways, chosen by the cable flag that Button_cable sets. The
 * first call keeps the button for later, while the last one removes it and starts the ending.
 */
#include "story/chapter1/Button_telefono.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Button_telefono::awake() {
    language = variables->languageCode();
    writeCaption(*button_text, language, TextId::AnswerPhone);
}

void Button_telefono::AnswerTelephone() {
    if (variables->cable != 0)
        AnswerLastCall();
    else
        AnswerFirstCall();
}

void Button_telefono::AnswerFirstCall() {
    musicSource2->play();
    musicSource->stop();
    telefono->setActive(false);
    anim_telef->setActive(true);
    // Cable offers the repair only while llamada is 0, so this must be cleared for the story to go
    // on.
    variables->llamada = 0;
    gameObject().setActive(false);  // kept: the prompt offers it again for the next call
}

void Button_telefono::AnswerLastCall() {
    musicSource->stop();
    for (const Ref<GameObject>& gone : {telefono, player, joystick, touchpad}) destroy(*gone);
    anim_final->setActive(true);
    mujer->setActive(true);
    blackscreen->setActive(true);
    destroy(gameObject());
}

}  // namespace nw
