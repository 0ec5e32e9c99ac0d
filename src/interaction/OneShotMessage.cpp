#include "interaction/OneShotMessage.hpp"

#include "engine/GameObject.hpp"
#include "interaction/FadeTextToFullAlpha.hpp"

namespace nw {

void OneShotMessage::awake() {
    language = variables->language;
    text = gameObject().getComponent<Text>();
    const Sentence& s = data_.sentences.front();
    if (language == 0) text->text = s.english;
    if (language == 1) text->text = s.spanish;
    startRoutine(FadeTextToFullAlpha(data_.fadeSeconds, text));
}

}  // namespace nw
