#pragma once
// An event waiting for the player: a deadline armed once on creation and re-armed after each end, by
// itself when the time runs out or by the button that resolved it. Running out is a death.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class PendingEvent : public Component {
public:
    Ref<GameObject> muerte;  // the death sequence
    Ref<VariablesSurvival> variables;
    float time = 0.0f;
    std::int32_t game_mode = 0;

    void references(References& r) const override { r.need("muerte", muerte).need("variables", variables); }
    void awake() override;
    void update() override;
    void ReiniciarTimer();

protected:
    virtual void deadlinePassed() = 0;
};

}  // namespace nw
