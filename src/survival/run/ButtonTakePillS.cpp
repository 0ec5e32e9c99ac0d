/*
 * Writes the caption on waking and cures the headache on a press, provided its object is still
 * active. The prompt and the button are put away in both cases.
 */
#include "survival/run/ButtonTakePillS.hpp"

#include "engine/Engine.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "survival/run/EventAna.hpp"

namespace nw {

void ButtonTakePillS::awake() {
    writeCaption(*button_text, language->languageCode(), TextId::SurvivalTakePill);
}

void ButtonTakePillS::TakePill() {
    if (headache_obj->activeSelf()) {
        language->headache = 0;
        headache_class->ReiniciarTimer();
        headache_obj->setActive(false);
        // The generator deactivated itself when it raised the headache; unless woken here it would
        // stay paused.
        generador_eventos->setActive(true);
        if (resolvedEventBringsAna(language->gameMode, engine().random())) anaLevantada->setActive(true);
    }
    trigger->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
