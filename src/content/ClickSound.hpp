#pragma once
// The menus' button click: a short synthesised tick with a real duration, so "wait while the click
// plays" takes as long on the headless device as in the window.
#include "engine/Audio.hpp"

namespace nw {

inline constexpr float kClickSeconds = 0.12f;

AudioClipRef clickSound();

}  // namespace nw
