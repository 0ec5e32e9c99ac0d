#pragma once
// Chapter 2's wake-up: a noise, then thirst; the player and the joystick at 11.3 s.
#include "interaction/WakeUpSequence.hpp"

namespace nw {

class Despertar2 final : public WakeUpSequence {
public:
    static const WakeUpScript kScript;

    Despertar2() : WakeUpSequence(kScript) {}

protected:
    void End() override;
};

}  // namespace nw
