/*
 * Turns the drawn value into one key flag: 0 gives the main door's, anything else the attic's.
 */
#include "survival/run/ButtonLlaveSotano.hpp"

namespace nw {

void ButtonLlaveSotano::takeKey() {
    if (generador_llaves->GetLlaveSotano() == 0)
        language->llave_principal = 1;
    else
        language->llave_desvan = 1;
}

}  // namespace nw
