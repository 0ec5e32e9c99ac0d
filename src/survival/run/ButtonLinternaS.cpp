#include "survival/run/ButtonLinternaS.hpp"

#include "survival/LocalizedText.hpp"

namespace nw {

void ButtonLinternaS::start() {
    writeLocalized(*button_text, language->language, "Take", "Coger");
}

void ButtonLinternaS::TakeLinterna() {
    musicSource->play();
    destroy(*linterna);
    language->linterna = 1;
    destroy(gameObject());
}

}  // namespace nw
