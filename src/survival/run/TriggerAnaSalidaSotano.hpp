#pragma once
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// On the way out of the basement the standing Ana may block the stairs. The first collider to come
// by uses the volume up, whoever it is.
class TriggerAnaSalidaSotano final : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> anaLevantada;

    void references(References& r) const override {
        r.need("variables", variables).need("anaLevantada", anaLevantada);
    }

    void onTriggerEnter(Collider& other) override;

private:
    static constexpr float kNormalChance = 0.6f;
};

}  // namespace nw
