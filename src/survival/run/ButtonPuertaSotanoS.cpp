/*
 * Refuses without the key; otherwise opens the door, records it as open and hides the button.
 */
#include "survival/run/ButtonPuertaSotanoS.hpp"

namespace nw {

void ButtonPuertaSotanoS::OpenDoor() {
    if (!hasKey()) return refuse();
    abrir_puerta->play();
    swingOpen(true);
    var_puertas->sotano_abierto = 1;
    gameObject().setActive(false);
}

}  // namespace nw
