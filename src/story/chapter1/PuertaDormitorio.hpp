#pragma once
// The bedroom door's prompt: the door is offered only once the pill was taken and its message is gone.
// It asks on every physics step, so a player waiting in the doorway sees the button appear by itself.
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class PuertaDormitorio final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_dormitorio = button;
    Ref<Variables> headache;
    Ref<GameObject> text_pill;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("headache", headache).need("text_pill", text_pill);
    }

    void onTriggerEnter(Collider&) override {}
    void onTriggerStay(Collider& other) override;

protected:
    bool mayHide() const override { return pillTakenAndMessageGone(); }

private:
    bool pillTakenAndMessageGone() const { return headache->headache == 1 && !text_pill; }
};

}  // namespace nw
