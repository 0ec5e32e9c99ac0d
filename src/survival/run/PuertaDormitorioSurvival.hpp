#pragma once
#include "interaction/PromptTrigger.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// The bedroom door's prompt, on the door itself. It offers nothing until the bedroom door may be
// opened, and asks on every step the player stays, so a player already standing at the door gets the
// button as soon as the door unlocks.
class PuertaDormitorioSurvival final : public PromptTrigger {
public:
    Ref<VariablesSurvival> variables;

    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("variables", variables);
    }

    void onTriggerStay(Collider& other) override;

protected:
    bool mayShow() const override { return false; }  // shown while staying, not on entering
    bool mayHide() const override { return unlocked(); }

private:
    bool unlocked() const { return variables->llave_dormitorio == 1; }
};

}  // namespace nw
