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

    DespertarFinal() : WakeUpSequence(kScript) {}
    void references(References& r) const override {
        r.need("player", player)
            .need("text", text)
            .need("variables", variables)
            .need("musicSource", musicSource);
        r.may("joystick", joystick).may("panel", panel);
    }

protected:
    void SecondStep() override { musicSource->play(); }
    void End() override;
};

}  // namespace nw
