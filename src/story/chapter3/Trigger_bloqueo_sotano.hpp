#pragma once
// At the top of the basement stairs: without the flashlight, the dark-stairs message (unless it is
// already showing); with it, the barrier goes. Stays armed.
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "story/Variables.hpp"

namespace nw {

class Trigger_bloqueo_sotano final : public Component {
public:
    Ref<Variables> variables;
    Ref<GameObject> text_linterna;  // the Text_oscuroBajar message
    Ref<GameObject> bloqueo;        // the barrier; gone once the flashlight has passed

    void references(References& r) const override {
        r.need("variables", variables).need("text_linterna", text_linterna).may("bloqueo", bloqueo);
    }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
