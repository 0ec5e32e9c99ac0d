#pragma once
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// The basement's Ana: the room draw, once, when the player first steps in.
class TriggerAnaSotano final : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> anaSentada, anaLevantada, osito_cabeza, osito_cuerpo;

    void references(References& r) const override {
        r.need("variables", variables).need("anaSentada", anaSentada).need("anaLevantada", anaLevantada);
        r.need("osito_cabeza", osito_cabeza).need("osito_cuerpo", osito_cuerpo);
    }

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
