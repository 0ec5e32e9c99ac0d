#pragma once
// The storage-room cable's prompt: "Fix cable" after the glass, but never while a call is waiting.
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class Cable final : public PromptTrigger {
public:
    Ref<GameObject>& button_cable = button;
    Ref<Variables> vaso;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("vaso", vaso);
    }

protected:
    bool mayShow() const override { return fixable() && button; }
    bool mayHide() const override { return fixable() && button; }  // the button goes once pressed

private:
    bool fixable() const { return vaso->vasoagua == 1 && vaso->llamada == 0; }
};

}  // namespace nw
