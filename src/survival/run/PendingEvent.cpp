/*
 * Runs a deadline chosen by game mode and calls the derived class's outcome once it drops below
 * zero.
 */
#include "survival/run/PendingEvent.hpp"

#include "survival/run/EventTimes.hpp"

namespace nw {

void PendingEvent::awake() {
    game_mode = variables->gameMode;
    ReiniciarTimer();
}

void PendingEvent::ReiniciarTimer() {
    time = eventDeadlineSeconds(game_mode);
}

void PendingEvent::update() {
    time = time - deltaTime();
    if (time >= 0.0f) return;
    deadlinePassed();
    // Rearmed before going inactive, since awake will not do it on the next activation.
    ReiniciarTimer();
    gameObject().setActive(false);
}

}  // namespace nw
