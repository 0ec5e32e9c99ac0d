#pragma once
// The morning pill's prompt: "Take pill" while the player stands at it, as long as the pill is there
// (once taken, coming back to the bedside offers nothing).
#include "interaction/PromptTrigger.hpp"

namespace nw {

class TakePill final : public PromptTrigger {
public:
    Ref<GameObject>& button_take_pill = button;
    Ref<GameObject> pill;
    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("pill", pill);
    }

protected:
    bool mayShow() const override { return static_cast<bool>(pill); }
};

}  // namespace nw
