/*
 * Toggles the button on the player's entry and exit, subject to mayShow and mayHide.
 */
#include "interaction/PromptTrigger.hpp"

namespace nw {

void PromptTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other) && mayShow()) button->setActive(true);
}

void PromptTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other) && mayHide()) button->setActive(false);
}

}  // namespace nw
