/*
 * Runs the countdown, calling show() once and end() when time falls below zero, with delays, label
 * and ending read from the message's data row. create() has to run before the first update(),
 * because it fetches the language and, for Own labels, the text that show() writes to.
 */
#include "interaction/FadingMessage.hpp"

#include "engine/GameObject.hpp"
#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void FadingMessage::awake() {
    if (!data().createdAtStartUp) create();
}

void FadingMessage::start() {
    if (data().createdAtStartUp) create();
}

void FadingMessage::create() {
    language = variables->languageCode();
    if (data().label == MessageLabel::Own) text = gameObject().getComponent<Text>();
    text1printed = false;
}

void FadingMessage::update() {
    timeLeft -= deltaTime();
    // A showAtSeconds of infinity passes in the first update, since no countdown exceeds it.
    if (!text1printed && !(timeLeft > data().showAtSeconds)) show();
    if (timeLeft < 0.0f) end();
}

void FadingMessage::show() {
    const int row = sentenceRow();
    const auto sentence = row >= 0 ? data().sentences.at(row) : std::nullopt;
    // With a negative row or an empty entry the label keeps its text, yet the fade still runs.
    if (sentence) writeCaption(*text, language, *sentence);
    startRoutine(FadeTextToFullAlpha(data().fadeSeconds, text));
    text1printed = true;
}

void FadingMessage::end() {
    switch (data().end) {
        case MessageEnd::DestroyObject:
            // Called before anything is destroyed, so an override still finds the label and object
            // alive.
            beforeEnd();
            destroy(gameObject());
            break;
        case MessageEnd::DestroyLabelAndSelf:
            beforeEnd();
            if (text) destroy(*text);
            destroySelf();
            break;
        case MessageEnd::DestroyLabelAndObject:
            beforeEnd();
            if (text) destroy(*text);
            destroy(gameObject());
            break;
        case MessageEnd::HideAndRearm:
            timeLeft = data().rearmSeconds;
            gameObject().setActive(false);
            break;
        case MessageEnd::HideWithoutRearming:
            gameObject().setActive(false);
            break;
        case MessageEnd::None:
            break;
    }
}

}  // namespace nw
