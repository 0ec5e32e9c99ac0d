/*
 * Shows a call as two captions on one label, driven by a countdown that ends by removing the label
 * and this component.
 */
#include "story/chapter3/Text_telephone1.hpp"

#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Text_telephone1::start() {
    language = variables->languageCode();
    text1printed = false;
    text2printed = false;
}

void Text_telephone1::onTime() {
    if (timeLeft <= kPart1At && !text1printed) {
        writeCaption(*text, language, TextId::CallCableLooseBasement);
        startRoutine(FadeTextToFullAlpha(kFadeSeconds, text));
        text1printed = true;
    }
    // A separate if, not an else: a frame long enough to pass both marks runs both parts and
    // leaves the second caption.
    if (timeLeft <= kPart2At && !text2printed) {
        writeCaption(*text, language, TextId::CallGoDownToBasement);
        startRoutine(FadeTextToFullAlpha(kFadeSeconds, text));
        text2printed = true;
        telefono->setActive(true);
    }
    if (timeLeft < 0.0f) {
        destroy(*text);
        destroySelf();
    }
}

}  // namespace nw
