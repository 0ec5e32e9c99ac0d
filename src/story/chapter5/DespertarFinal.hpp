#pragma once
// Chapter 5's wake-up: "No...", then a sound instead of a second thought; the controls at 10 s.
#include "engine/Audio.hpp"
#include "interaction/WakeUpSequence.hpp"

namespace nw {

class DespertarFinal final : public WakeUpSequence {
public:
    static const WakeUpScript kScript;
    Ref<GameObject> panel;  // optional
    bool& reproducido = text2printed;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        WakeUpSequence::references(r);
        r.may("panel", panel).need("musicSource", musicSource);
    }

    DespertarFinal() : WakeUpSequence(kScript) {}

protected:
    bool joystickOptional() const override { return true; }
    void SecondStep() override { musicSource->play(); }
    void End() override;
};

}  // namespace nw
