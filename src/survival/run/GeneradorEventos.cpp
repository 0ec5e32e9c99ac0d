/*
 * Counts down an interval set by the mode, raises one of two events, then rewinds the timer and
 * switches its own object off.
 */
#include "survival/run/GeneradorEventos.hpp"

#include "engine/Engine.hpp"
#include "survival/run/EventTimes.hpp"

namespace nw {

void GeneradorEventos::awake() {
    // Copied once, so a later change of mode does not alter the intervals.
    game_mode = variables->gameMode;
    ReiniciarTimer();
}

void GeneradorEventos::ReiniciarTimer() {
    time = eventIntervalSeconds(game_mode);
}

void GeneradorEventos::update() {
    time = time - deltaTime();
    if (time >= 0.0f) return;
    if (engine().random().value() < kHeadacheBelow) {
        headache->setActive(true);
        trigger_pill->setActive(true);
        variables->headache = 1;
    } else {
        telefono->setActive(true);
        trigger_telefono->setActive(true);
        sound_llamada->play();
        variables->llamada = 1;
    }
    // Rewound before the pause: awake does not run again on reactivation, and a time left below
    // zero would raise the next event at once.
    ReiniciarTimer();
    gameObject().setActive(false);
}

}  // namespace nw
