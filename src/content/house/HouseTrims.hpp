#pragma once
// What makes the shells read as rooms: skirting boards, door frames and handles, a window in each
// outside wall with the moon's cold light coming in, step edges, and a dim lamp over the main stairwell.
// None of it has a collider and none of it stands in a doorway, so walking is as before.
#include "content/house/House.hpp"

namespace nw {

void addHouseTrims(Scene& scene, House& house);

namespace house {

// A stretch of a room's side, from and to along it.
struct Span {
    float from = 0.0f, to = 0.0f;
};

// Where a room's window goes on one side: the longest stretch of the side that faces the outside,
// clear of doorways by a margin. None (from == to) when the side is all inside walls or too short.
Span windowSpan(const HouseLayout& layout, const Room& r, int side);

inline constexpr float kWindowWidth = 1.0f, kWindowSill = 0.9f, kWindowHeight = 1.2f;

}  // namespace house
}  // namespace nw
