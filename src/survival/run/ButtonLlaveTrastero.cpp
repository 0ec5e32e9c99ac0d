#include "survival/run/ButtonLlaveTrastero.hpp"

namespace nw {

void ButtonLlaveTrastero::extraStep() {
    if (draw() < 0.3f) {
        luz_trastero->setActive(false);
        trigger_light_on->setActive(true);
        trigger_light_off->setActive(false);
        sound_light->play();
    }
}

void ButtonLlaveTrastero::takeKey() {
    const std::int32_t door = generador_llaves->GetLlaveTrastero();
    if (door == 0)
        language->llave_salon = 1;
    else if (door == 1)
        language->llave_desvan = 1;
    else
        language->llave_sotano = 1;
}

}  // namespace nw
