#pragma once
// The prompt of BotonBanio3: once the bathroom door was opened by its button and has slammed shut, it
// offers the button that opens it again. Before that the door's own prompt serves.
#include "engine/Animator.hpp"
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class PuertaBanio3 final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_banio = button;
    Ref<Variables> variables;
    Ref<Animator> door;  // the bathroom door's

    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("variables", variables).need("door", door);
    }

protected:
    bool mayShow() const override { return variables->banio_abierto == 1 && door->getBool("close"); }
};

}  // namespace nw
