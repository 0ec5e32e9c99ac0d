#pragma once
#include "story/SoundTrigger.hpp"

namespace nw {

// The clock strikes once as the player passes.
class TriggerClock final : public SoundTrigger {};

}  // namespace nw
