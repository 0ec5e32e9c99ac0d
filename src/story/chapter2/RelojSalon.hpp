#pragma once
#include "story/SoundTrigger.hpp"

namespace nw {

// The living-room clock strikes as the player passes.
class RelojSalon final : public SoundTrigger {};

}  // namespace nw
