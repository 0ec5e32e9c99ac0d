#include "story/chapter2/ButtonFinish.hpp"

#include "interaction/LocalizedLabel.hpp"

namespace nw {

void ButtonFinish::start() {
    writeText(*button_text, language->languageCode(), TextId::Sleep);
}

void ButtonFinish::Sleep() {
    blackscreen->setActive(true);
    joystick->setActive(false);
    touchfield->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
