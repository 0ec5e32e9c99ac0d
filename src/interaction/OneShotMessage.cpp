#include "interaction/OneShotMessage.hpp"

#include "engine/GameObject.hpp"
#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedLabel.hpp"

namespace nw {

void OneShotMessage::awake() {
    language = variables->languageCode();
    text = gameObject().getComponent<Text>();
    writeText(*text, language, *data().sentences.front());
    startRoutine(FadeTextToFullAlpha(data().fadeSeconds, text));
}

}  // namespace nw
