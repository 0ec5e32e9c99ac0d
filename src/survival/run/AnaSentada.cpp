#include "survival/run/AnaSentada.hpp"

namespace nw {

void AnaSentada::awake() {
    gameMode = variables->gameMode;
    time = gameMode == 1 ? kNormalSeconds : kOtherSeconds;
    time_resta = time - kSoundAfterSeconds;
}

void AnaSentada::update() {
    time = time - deltaTime();
    if (hasSound && !sound_played && time < time_resta) {
        sound_ana->play();
        sound_played = true;
    }
    if (time < 0.0f) {
        osito_cuerpo->setActive(true);
        muerte->setActive(true);
        gameObject().setActive(false);
    }
}

void AnaSentada::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    osito_cuerpo->setActive(true);
    cabeza_osito->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
