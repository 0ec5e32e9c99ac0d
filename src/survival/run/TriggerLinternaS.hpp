#pragma once
#include "survival/run/PickupPromptTrigger.hpp"

namespace nw {

// The flashlight's prompt at each of its three places.
class TriggerLinternaS final : public PickupPromptTrigger {};

}  // namespace nw
