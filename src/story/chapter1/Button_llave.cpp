/*
 * Records the key as taken and removes both key and button; LLave checks the button before showing
 * or hiding it.
 */
#include "story/chapter1/Button_llave.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Button_llave::start() {
    writeCaption(*button_text, language->languageCode(), TextId::TakeKey);
}

void Button_llave::CogerLlave() {
    musicSource->play();
    destroy(*llave);
    language->llave = 1;
    destroy(gameObject());
}

}  // namespace nw
