/*
 * Turns the drawn value into one key flag: 0 for the storage room, 1 for the attic, anything else
 * for the basement.
 */
#include "survival/run/ButtonLlaveSalon.hpp"

namespace nw {

void ButtonLlaveSalon::takeKey() {
    const std::int32_t door = generador_llaves->GetLlaveSalon();
    if (door == 0)
        language->llave_trastero = 1;
    else if (door == 1)
        language->llave_desvan = 1;
    else
        language->llave_sotano = 1;
}

}  // namespace nw
