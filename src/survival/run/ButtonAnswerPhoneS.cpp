/*
 * Writes the caption on waking and settles the call on a press. The call object's active state
 * tells whether a call is still pending; the prompt, the ringing and the button are put away in
 * both cases.
 */
#include "survival/run/ButtonAnswerPhoneS.hpp"

#include "engine/Engine.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "survival/run/EventAna.hpp"

namespace nw {

void ButtonAnswerPhoneS::awake() {
    writeCaption(*button_text, language->languageCode(), TextId::SurvivalAnswer);
}

void ButtonAnswerPhoneS::AnswerPhone() {
    if (llamada_obj->activeSelf()) {
        language->llamada = 0;
        llamada_class->ReiniciarTimer();
        llamada_obj->setActive(false);
        // The generator deactivated itself when it raised the call, so it has to be woken here for
        // its countdown to go on.
        generador_eventos->setActive(true);
        if (resolvedEventBringsAna(language->gameMode, engine().random())) anaLevantada->setActive(true);
    }
    sound_llamada_fallida->play();
    trigger->setActive(false);
    sound_llamada->stop();
    gameObject().setActive(false);
}

}  // namespace nw
