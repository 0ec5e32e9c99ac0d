/*
 * Counts timeLeft down each frame and runs the first thought, the second step and the end as it
 * passes the script's thresholds.
 */
#include "interaction/WakeUpSequence.hpp"

#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void WakeUpSequence::start() {
    language = variables->languageCode();
    text1printed = false;
    text2printed = false;
}

void WakeUpSequence::update() {
    timeLeft -= deltaTime();
    if (timeLeft <= script_.firstAt && !text1printed) {
        Think(script_.first);
        // timeLeft stays below the threshold from here on, so without the flag the thought would
        // start again every frame.
        text1printed = true;
    }
    if (timeLeft <= script_.secondAt && !text2printed) {
        SecondStep();
        text2printed = true;
    }
    // Tested after both steps, so one long frame can run both and then the end, in order.
    if (script_.endAtZero ? timeLeft <= 0.0f : timeLeft < 0.0f) {
        End();
        destroy(*text);
        destroy(gameObject());
    }
}

void WakeUpSequence::Think(TextId sentence) {
    writeCaption(*text, language, sentence);
    // Story chapters: a second thought in the same frame restarts the fade from transparent.
    if (script_.oneFadeAtATime) stopAllRoutines();
    startRoutine(FadeTextToFullAlpha(kFadeSeconds, text));
}

void WakeUpSequence::HandOver(const Ref<GameObject>& panel) {
    if (panel) panel->setActive(true);
    joystick->setActive(true);
    player->setActive(true);
}

}  // namespace nw
