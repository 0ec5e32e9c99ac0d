#pragma once
// Chapter 1's diary prompt: "Read diary" at any time except while the pill message is on screen.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class OpenDiario final : public PromptTrigger {
public:
    Ref<GameObject>& button_abrir_diario = button;
    Ref<GameObject> text_pill;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("text_pill", text_pill);
    }

    void onTriggerEnter(Collider&) override {}
    void onTriggerStay(Collider& other) override;

protected:
    bool mayHide() const override { return noPillMessage(); }

private:
    bool noPillMessage() const { return !text_pill || !text_pill->activeInHierarchy(); }
};

}  // namespace nw
