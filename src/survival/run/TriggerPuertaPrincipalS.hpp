#pragma once
#include "interaction/PromptTrigger.hpp"

namespace nw {

// The main door's prompt shows and hides without condition; once the door is open its button is
// gone for good, and the prompt stays quiet instead of failing on every pass through the doorway.
class TriggerPuertaPrincipalS final : public PromptTrigger {
protected:
    bool mayShow() const override { return static_cast<bool>(button); }
    bool mayHide() const override { return static_cast<bool>(button); }
};

}  // namespace nw
