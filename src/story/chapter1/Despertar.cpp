#include "story/chapter1/Despertar.hpp"

namespace nw {

const WakeUpScript Despertar::kScript{11.3f,
                                      8.3f,
                                      5.3f,
                                      false,
                                      {"What a terrible headache...", "Qué dolor de cabeza..."},
                                      {"I should take my pills.", "Debería tomarme mis pastillas."}};

void Despertar::End() {
    if (panel) panel->setActive(true);
    joystick->setActive(true);
    player->setActive(true);
}

}  // namespace nw
