#pragma once
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// The top of the basement stairs: without the flashlight it is too dark to go down; with it the way
// opens for good. Acts on every entry.
class TriggerSotanoLinterna final : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> text_linterna;
    Ref<GameObject> bloqueo;

    void references(References& r) const override {
        r.need("variables", variables).need("text_linterna", text_linterna).may("bloqueo", bloqueo);
    }

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
