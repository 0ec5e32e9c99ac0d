/*
 * Supplies the wake-up's script and its ending, which activates the player and whichever optional
 * controls are set.
 */
#include "story/chapter5/DespertarFinal.hpp"

namespace nw {

const WakeUpScript DespertarFinal::kScript{10.0f, 6.0f, 2.0f, true, TextId::No, std::nullopt};

void DespertarFinal::End() {
    if (panel) panel->setActive(true);
    if (joystick) joystick->setActive(true);  // optional in this chapter
    player->setActive(true);
}

}  // namespace nw
