#include "survival/run/DespertarSurvival.hpp"

#include "interaction/FadeTextToFullAlpha.hpp"
#include "survival/LocalizedText.hpp"

namespace nw {

void DespertarSurvival::start() {
    language = variables->language;
    text1printed = false;
    text2printed = false;
}

void DespertarSurvival::FadeTextToFullAlpha(float t, Ref<Text> i) {
    startRoutine(nw::FadeTextToFullAlpha(t, i));
}

void DespertarSurvival::update() {
    timeLeft = timeLeft - deltaTime();
    if (timeLeft <= kFirstThoughtAt && !text1printed) {
        writeLocalized(*text, language, "Not again...", "Otra vez no...");
        FadeTextToFullAlpha(kFadeSeconds, text);
        text1printed = true;
    }
    if (timeLeft <= kSecondThoughtAt && !text2printed) {
        writeLocalized(*text, language, "I have to get out of here.", "Tengo que salir de aquí.");
        FadeTextToFullAlpha(kFadeSeconds, text);
        text2printed = true;
    }
    if (timeLeft < 0.0f) {
        if (panel) panel->setActive(true);
        joystick->setActive(true);
        player->setActive(true);
        destroy(*text);
        destroy(gameObject());
    }
}

}  // namespace nw
