#pragma once
// The bed's prompt: "Sleep" once the glass is drunk and while no headache is on. It reacts to entering,
// so a pill taken inside the volume offers "Sleep" on the next entry.
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TriggerFinish final : public PromptTrigger {
public:
    Ref<GameObject>& button_finish = button;
    Ref<Variables> variables;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("variables", variables);
    }

protected:
    bool mayShow() const override { return sleepy(); }
    bool mayHide() const override { return sleepy(); }

private:
    bool sleepy() const { return variables->vasoagua == 1 && variables->headache == 0; }
};

}  // namespace nw
