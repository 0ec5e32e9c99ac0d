#pragma once
// The telephone's prompt: the answer button while a call is waiting. Only an entry shows it, so a call
// that starts while the player stands here is offered on the next entry.
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class Trigger_Answer final : public PromptTrigger {
public:
    Ref<GameObject>& button_telefono = button;
    Ref<Variables> variables;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("variables", variables);
    }

protected:
    bool mayShow() const override { return variables->llamada == 1; }
    bool mayHide() const override { return variables->llamada == 1; }
};

}  // namespace nw
