#include "story/WakeUpSequence.hpp"

#include "interaction/FadeTextToFullAlpha.hpp"
#include "story/StoryText.hpp"

namespace nw {

void WakeUpSequence::start() {
    language = variables->language;
    text1printed = false;
    text2printed = false;
}

void WakeUpSequence::update() {
    timeLeft -= deltaTime();
    if (timeLeft <= script_.firstAt && !text1printed) {
        Think(script_.first);
        text1printed = true;
    }
    if (timeLeft <= script_.secondAt && !text2printed) {
        SecondStep();
        text2printed = true;
    }
    if (script_.endAtZero ? timeLeft <= 0.0f : timeLeft < 0.0f) {
        End();
        destroy(*text);
        destroy(gameObject());
    }
}

void WakeUpSequence::Think(const char* const sentence[2]) {
    WriteByLanguage(*text, language, sentence[0], sentence[1]);
    // One fade on the label at a time: a second thought in the same frame restarts it from transparent.
    stopAllRoutines();
    startRoutine(FadeTextToFullAlpha(kFadeSeconds, text));
}

}  // namespace nw
