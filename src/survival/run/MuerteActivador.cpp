/*
 * Counts down while active, then swaps the controls and the player's camera for the death scene in
 * a single update.
 */
#include "survival/run/MuerteActivador.hpp"

#include "engine/Engine.hpp"

namespace nw {

void MuerteActivador::awake() {
    drawDelay();
}

void MuerteActivador::drawDelay() {
    tiempo = engine().random().range(kMinDelaySeconds, kMaxDelaySeconds);
    engine().log().write("Tiempo: " + std::to_string(tiempo));
}

void MuerteActivador::update() {
    tiempo = tiempo - deltaTime();
    if (tiempo >= 0.0f) return;
    imprimirTexto->setActive(true);
    generadorEventos->setActive(false);
    joystick->setActive(false);
    touchpad->setActive(false);
    cameraActual->setActive(false);
    cameraMuerte->setActive(true);
    Ana->setActive(true);
    // awake will not run again when the object is reactivated, so the next delay is drawn here.
    drawDelay();
    sound_muerte->play();
    // Going inactive stops update, so the cut happens once per activation.
    gameObject().setActive(false);
}

}  // namespace nw
