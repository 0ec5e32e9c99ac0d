/*
 * Looks up its own label, writes the row's first sentence there in the current language and starts
 * the fade, in awake.
 */
#include "interaction/OneShotMessage.hpp"

#include "engine/GameObject.hpp"
#include "interaction/FadeTextToFullAlpha.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void OneShotMessage::awake() {
    language = variables->languageCode();
    text = gameObject().getComponent<Text>();
    writeCaption(*text, language, *data().sentences.front());
    startRoutine(FadeTextToFullAlpha(data().fadeSeconds, text));
}

}  // namespace nw
