#include "story/chapter2/TriggerSalonPuerta.hpp"

#include "story/doors/PuertaSalon.hpp"

namespace nw {

void TriggerSalonPuerta::act() {
    musicSource->play();
    _animator->setBool("open", true);
    // The door's own prompt goes with it: an open door offers no "Open door".
    if (PuertaSalon* prompt = door->getComponent<PuertaSalon>()) destroy(*prompt);
}

}  // namespace nw
