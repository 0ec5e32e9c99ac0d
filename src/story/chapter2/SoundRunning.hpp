#pragma once
#include "story/SoundTrigger.hpp"

namespace nw {

// Running steps somewhere in the house, once.
class SoundRunning final : public SoundTrigger {};

}  // namespace nw
