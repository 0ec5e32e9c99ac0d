#pragma once
// Chapter 2's pill prompt: "Take pill" only while the headache is on.
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TakePill2 final : public PromptTrigger {
public:
    Ref<GameObject>& button_take_pill = button;
    Ref<Variables> variables;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("variables", variables);
    }

protected:
    bool mayShow() const override { return variables->headache == 1; }
    bool mayHide() const override { return variables->headache == 1; }
};

}  // namespace nw
