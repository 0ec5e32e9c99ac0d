#pragma once
// The player's flashlight goes on and off only as the player crosses these volumes, and only once it
// has been taken.
#include "interaction/LightSwitch.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class FlashlightSwitch : public LightSwitch {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> linternaJugador;

    void references(References& r) const override {
        LightSwitch::references(r);
        r.need("variables", variables).need("linternaJugador", linternaJugador);
    }

protected:
    using LightSwitch::LightSwitch;
    GameObject& light() const override { return *linternaJugador; }
    bool ready() const override { return variables->linterna == 1; }
};

}  // namespace nw
