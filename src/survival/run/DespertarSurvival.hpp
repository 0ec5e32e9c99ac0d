#pragma once
// The run's wake-up: two thoughts fade in, then the player gets the controls. Each thought starts a
// fade of its own.
#include "interaction/WakeUpSequence.hpp"

namespace nw {

class DespertarSurvival final : public WakeUpSequence {
public:
    static const WakeUpScript kScript;
    Ref<GameObject> panel;  // optional

    void references(References& r) const override {
        WakeUpSequence::references(r);
        r.may("panel", panel);
    }

    DespertarSurvival() : WakeUpSequence(kScript) {}

protected:
    void End() override { HandOver(panel); }
};

}  // namespace nw
