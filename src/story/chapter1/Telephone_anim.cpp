/*
 * Runs a countdown that fades in one caption, brings the telephone back, then removes the label
 * and itself.
 */
#include "story/chapter1/Telephone_anim.hpp"

#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Telephone_anim::awake() {
    language = variables->languageCode();
    text = gameObject().getComponent<Text>();
    text1printed = false;
}

void Telephone_anim::onTime() {
    // The time test stays true on later frames, so text1printed keeps the fade from restarting.
    if (timeLeft <= kThoughtAt && !text1printed) {
        writeCaption(*text, language, TextId::CableLooseAgain);
        startRoutine(FadeTextToFullAlpha(kFadeSeconds, text));
        text1printed = true;
        telefono->setActive(true);
    }
    if (timeLeft < 0.0f) {
        destroy(*text);
        destroySelf();
    }
}

}  // namespace nw
