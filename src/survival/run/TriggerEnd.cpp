#include "survival/run/TriggerEnd.hpp"

namespace nw {

void TriggerEnd::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    sound_walking->stop();
    end_screen->setActive(true);
    llamada->setActive(false);  // a pending event can no longer kill
    headache->setActive(false);
    death_holder->setActive(false);
    button_playAgain->setActive(true);
    button_exit->setActive(true);
    text_victoria->setActive(true);
    timer_loader->setActive(true);  // computes and stores the times at once
    text_timer->setActive(true);
    text_best_timer->setActive(true);
    destroy(*joystick);
    destroy(*touchscreen);
    destroy(*generador_eventos);
    destroy(gameObject());
}

}  // namespace nw
