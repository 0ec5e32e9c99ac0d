/*
 * Opens the bedroom door with its sound, removes the door's prompt component and then hides this
 * button.
 */
#include "survival/run/BotonPuertaDormitorioSurvival.hpp"

#include "survival/run/PuertaDormitorioSurvival.hpp"

namespace nw {

void BotonPuertaDormitorioSurvival::OpenDoor() {
    musicSource->play();
    swingOpen(false);
    // Only the prompt component is destroyed; the door object stays. A door without one is left as
    // it is.
    if (auto* prompt = door->getComponent<PuertaDormitorioSurvival>()) destroy(*prompt);
    gameObject().setActive(false);
}

}  // namespace nw
