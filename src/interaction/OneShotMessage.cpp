#include "interaction/OneShotMessage.hpp"

#include "engine/GameObject.hpp"
#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedLabel.hpp"

namespace nw {

void OneShotMessage::awake() {
    language = variables->languageCode();
    text = gameObject().getComponent<Text>();
    writeText(*text, language, *data_.sentences.front());
    startRoutine(FadeTextToFullAlpha(data_.fadeSeconds, text));
}

}  // namespace nw
