/*
 * Decides whether the message appears and, when it does not, sets the bedroom flag at once.
 */
#include "survival/run/ButtonLlaveDormitorio.hpp"

namespace nw {

bool ButtonLlaveDormitorio::showsMessage() {
    // Mode 2 stops before draw(), so no number is drawn. Otherwise a draw of 0.7 shows the message
    // and 0.69 does not.
    const bool shown = language->gameMode != 2 && draw() >= 0.7f;
    if (!shown) language->llave_dormitorio = 1;
    return shown;
}

}  // namespace nw
