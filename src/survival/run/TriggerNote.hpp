#pragma once
#include "interaction/PromptTrigger.hpp"

namespace nw {

// A note's or the diary's prompt: the read button shows on entering and goes on leaving. Its
// `button` is the read button.
class TriggerNote final : public PromptTrigger {};

}  // namespace nw
