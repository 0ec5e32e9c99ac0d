#pragma once
// The suggestion to turn the phone sideways, at the top of every scene for a few seconds whenever the
// screen shows upright.
#include "engine/Scene.hpp"

namespace nw::kit {

// Placed after the scene's builder: the line speaks the language of the scene's state holder.
void turnSidewaysHint(Scene& scene);

}  // namespace nw::kit
