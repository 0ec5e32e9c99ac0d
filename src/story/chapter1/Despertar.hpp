#pragma once
// Chapter 1's wake-up: a headache, then the reminder of the pills; the controls at 11.3 s.
#include "interaction/WakeUpSequence.hpp"

namespace nw {

class Despertar final : public WakeUpSequence {
public:
    static const WakeUpScript kScript;
    Ref<GameObject> panel;  // optional: the controls panel shown with the joystick
    void references(References& r) const override {
        WakeUpSequence::references(r);
        r.may("panel", panel);
    }

    Despertar() : WakeUpSequence(kScript) {}

protected:
    void End() override;
};

}  // namespace nw
