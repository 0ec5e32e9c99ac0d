/*
 * A press either refuses, or plays a sound, swings the door, marks the room open and draws what
 * waits inside.
 */
#include "survival/run/SurvivalDoorButton.hpp"

#include "engine/Engine.hpp"

namespace nw {

void SurvivalDoorButton::swingOpen(bool clearClose) {
    animator().setBool("open", true);
    if (clearClose) animator().setBool("close", false);
}

void LockedSurvivalDoorButton::refuse() {
    puerta_cerrada->play();
    text_puerta_cerrada->setActive(true);
    gameObject().setActive(false);
}

void UnlockedRoomDoorButton::OpenDoor() {
    musicSource->play();
    swingOpen(true);
    (*var_puertas).*opened_ = 1;
    AnaDraw(engine().random(), language->gameMode, place());
    // With opened_ now 1, a RoomDoorPrompt on the same field no longer offers this button.
    gameObject().setActive(false);
}

void LockedRoomDoorButton::OpenDoor() {
    // Refusing returns before the opened field changes, so the prompt can offer the button again
    // on the next visit.
    if (!hasKey()) return refuse();
    abrir_puerta->play();
    swingOpen(true);
    (*var_puertas).*opened_ = 1;
    AnaDraw(engine().random(), language->gameMode, place());
    gameObject().setActive(false);
}

}  // namespace nw
