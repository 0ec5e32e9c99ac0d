#pragma once
// The game's icon, drawn by code at any size: a dark house under a crescent moon, one window lit.
// The window shows it, and the build renders the desktop's icon files from it.
#include <vector>

namespace nw::media {

inline constexpr int kWindowIconSize = 64;

// SIZE x SIZE pixels, RGBA, top row first; transparent outside its rounded square.
std::vector<unsigned char> appIcon(int size);

}  // namespace nw::media
