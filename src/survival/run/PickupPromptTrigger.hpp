#pragma once
#include "interaction/PromptTrigger.hpp"

namespace nw {

// A prompt for something that may be gone: once its button has been taken (or never placed in this
// run), the prompt stays quiet instead of failing on every visit.
class PickupPromptTrigger : public PromptTrigger {
protected:
    bool mayShow() const override { return static_cast<bool>(button); }
    bool mayHide() const override { return static_cast<bool>(button); }
};

}  // namespace nw
