/*
 * Counts down from 10 s in timeLeft, swaps the picture once at 8 s left, and removes the component
 * below zero.
 */
#include "story/chapter5/Text_Final.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Text_Final::awake() {
    language = variables->languageCode();
    text1printed = false;
}

void Text_Final::update() {
    timeLeft -= deltaTime();
    // Stays true on later frames, so the flag limits the picture change to one.
    if (timeLeft <= kThanksAtSeconds && !text1printed) {
        showPicture(gameObject(), language, thanks_english, gracias_spanish);
        text1printed = true;
    }
    if (timeLeft < 0.0f) destroy(*this);
}

}  // namespace nw
