#include "story/chapter2/ButtonFinish.hpp"

#include "story/StoryText.hpp"

namespace nw {

void ButtonFinish::start() { WriteByLanguage(*button_text, language->language, "Sleep", "Dormir"); }

void ButtonFinish::Sleep() {
    blackscreen->setActive(true);
    joystick->setActive(false);
    touchfield->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
