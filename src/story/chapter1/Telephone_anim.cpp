#include "story/chapter1/Telephone_anim.hpp"

#include "interaction/FadeTextToFullAlpha.hpp"
#include "story/StoryText.hpp"

namespace nw {

void Telephone_anim::awake() {
    language = variables->language;
    text = gameObject().getComponent<Text>();
    text1printed = false;
}

void Telephone_anim::update() {
    timeLeft -= deltaTime();
    if (timeLeft <= kThoughtAt && !text1printed) {
        WriteByLanguage(*text, language,
                        "The cable is loose again, I have to go up to the storage room and fix it now!",
                        "Ya está otra vez el cable suelto. ¡Tengo que subir al trastero y arreglarlo ya!");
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
