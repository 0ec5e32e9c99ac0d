#pragma once
#include "survival/run/PickupPromptTrigger.hpp"

namespace nw {

// A key's prompt in its room.
class TriggerLlaveS final : public PickupPromptTrigger {};

}  // namespace nw
