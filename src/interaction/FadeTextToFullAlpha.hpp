#pragma once
// The one text fade every fading text uses: alpha to 0, then up by frame time / t each frame until it
// is no longer below 1. Never clamped: the last step usually leaves alpha slightly above 1.
#include "engine/Routine.hpp"
#include "engine/Ui.hpp"

namespace nw {

// Start it on the component that owns the fade: owner.startRoutine(FadeTextToFullAlpha(t, label)).
Routine FadeTextToFullAlpha(float t, Ref<Text> i);

}  // namespace nw
