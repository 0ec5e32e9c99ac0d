/*
 * Runs the countdown shared by both forms of Ana; subclasses supply the durations and what happens
 * at each end.
 */
#include "survival/run/AnaCountdown.hpp"

namespace nw {

void AnaCountdown::awake() {
    gameMode = variables->gameMode;
    time = armedSeconds();
}

void AnaCountdown::update() {
    time = time - deltaTime();
    // Tested before the end of the countdown, so one long frame that passes both limits plays the
    // sound and ends her in the same update.
    if (hasSound && !sound_played && time < soundBelowSeconds()) {
        sound_ana->play();
        sound_played = true;
    }
    if (time < 0.0f) {
        timeRanOut();
        gameObject().setActive(false);
    }
}

void AnaCountdown::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    touched();
    gameObject().setActive(false);
}

}  // namespace nw
