#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

// The way out. With its key the doorway clears for the end of the run; without it, the first try may
// bring the standing Ana to the door, and only the first.
class ButtonPuertaPrincipal final : public LockedSurvivalDoorButton {
public:
    Ref<VariablesPuertas> var_puertas;  // the main door has no open flag
    bool ana_aparecio = false;
    Ref<GameObject> anaLevantada;

    void references(References& r) const override {
        LockedSurvivalDoorButton::references(r);
        r.may("var_puertas", var_puertas).need("anaLevantada", anaLevantada);
    }

    ButtonPuertaPrincipal() : LockedSurvivalDoorButton(&VariablesSurvival::llave_principal) {}
    void OpenDoor() override;

private:
    static constexpr float kNormalAnaChance = 0.6f;
};

}  // namespace nw
