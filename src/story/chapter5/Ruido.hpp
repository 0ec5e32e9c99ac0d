#pragma once
#include "story/SoundTrigger.hpp"

namespace nw {

// A noise somewhere in the house, heard once where the player passes.
class Ruido final : public SoundTrigger {};

}  // namespace nw
