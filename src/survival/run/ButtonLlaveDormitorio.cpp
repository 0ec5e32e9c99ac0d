#include "survival/run/ButtonLlaveDormitorio.hpp"

namespace nw {

void ButtonLlaveDormitorio::takeKey() {
    if (generador_llaves->GetLlaveDormitorio() == 0)
        language->llave_trastero = 1;
    else
        language->llave_salon = 1;
}

bool ButtonLlaveDormitorio::showsMessage() {
    const bool shown = language->gameMode != 2 && draw() >= 0.7f;
    if (!shown) language->llave_dormitorio = 1;
    return shown;
}

}  // namespace nw
