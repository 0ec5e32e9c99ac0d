#include "survival/run/TriggerEnd.hpp"

namespace nw {

namespace {
void show(const Ref<GameObject>& object) {
    if (object) object->setActive(true);
}
void hide(const Ref<GameObject>& object) {
    if (object) object->setActive(false);
}
}  // namespace

void TriggerEnd::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    sound_walking->stop();
    end_screen->setActive(true);
    hide(llamada);  // a pending event can no longer kill
    hide(headache);
    death_holder->setActive(false);
    show(button_playAgain);
    show(button_exit);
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
