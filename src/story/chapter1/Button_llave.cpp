#include "story/chapter1/Button_llave.hpp"

#include "story/StoryText.hpp"

namespace nw {

void Button_llave::start() { WriteByLanguage(*button_text, language->language, "Take key", "Coger llave"); }

void Button_llave::CogerLlave() {
    musicSource->play();
    destroy(*llave);
    language->llave = 1;
    destroy(gameObject());
}

}  // namespace nw
