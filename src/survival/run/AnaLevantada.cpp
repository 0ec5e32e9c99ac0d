#include "survival/run/AnaLevantada.hpp"

namespace nw {

void AnaLevantada::awake() {
    gameMode = variables->gameMode;
    time = kSeconds;
}

void AnaLevantada::update() {
    time = time - deltaTime();
    if (hasSound && time < kSoundBelowSeconds && !sound_played) {
        sound_ana->play();
        sound_played = true;
    }
    if (time < 0.0f) {
        cabeza_osito->setActive(true);
        cuerpo_osito->setActive(true);
        gameObject().setActive(false);
    }
}

void AnaLevantada::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    cabeza_osito->setActive(false);
    muerte->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
