#include "story/chapter1/Button_cable.hpp"

#include "story/StoryText.hpp"

namespace nw {

void Button_cable::start() { WriteByLanguage(*button_text, language->language, "Fix cable", "Arreglar"); }

void Button_cable::FixCable() {
    language->cable = 1;
    language->llamada = 1;
    destroy(*cable);
    cable2->setActive(true);
    musicSource->play();
    destroy(gameObject());
}

}  // namespace nw
