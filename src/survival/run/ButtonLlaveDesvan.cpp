/*
 * Turns the drawn value into one key flag: 0 gives the basement's, anything else the main door's.
 */
#include "survival/run/ButtonLlaveDesvan.hpp"

namespace nw {

void ButtonLlaveDesvan::takeKey() {
    if (generador_llaves->GetLlaveDesvan() == 0)
        language->llave_sotano = 1;
    else
        language->llave_principal = 1;
}

}  // namespace nw
