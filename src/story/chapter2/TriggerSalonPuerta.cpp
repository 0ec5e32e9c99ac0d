#include "story/chapter2/TriggerSalonPuerta.hpp"

#include "interaction/PromptTrigger.hpp"

namespace nw {

void TriggerSalonPuerta::act() {
    musicSource->play();
    _animator->setBool("open", true);
    // The door's own prompt goes with it: an open door offers no "Open door".
    if (PromptTrigger* prompt = door->getComponent<PromptTrigger>()) destroy(*prompt);
}

}  // namespace nw
