/*
 * Supplies the base sequence's script and, in End(), hands over control by activating player and
 * joystick.
 */
#include "story/chapter2/Despertar2.hpp"

namespace nw {

const WakeUpScript Despertar2::kScript{11.3f, 8.5f, 5.5f, false, TextId::WhatWasThat, TextId::VeryThirsty};

void Despertar2::End() {
    player->setActive(true);
    joystick->setActive(true);
}

}  // namespace nw
