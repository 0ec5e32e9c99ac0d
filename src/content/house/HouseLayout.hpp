#pragma once
// The house as a floor plan: rooms are rectangles on a floor, doorways sit on the line two rooms
// share, stairs are a run of steps inside a room. Everything else (walls with their gaps, floors,
// ceilings, steps, lights, walkways) is derived from this data by code, so moving a door is one edit.
//
// Plan coordinates are metres: x to the east, z to the north; floor f stands at y = f * kStoreyHeight.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/media/Surfaces.hpp"

namespace nw::house {

inline constexpr float kStoreyHeight = 3.0f;
inline constexpr float kSlab = 0.1f;  // floor and ceiling thickness
inline constexpr float kWall = 0.1f;  // each room builds its own walls just inside its edges
inline constexpr float kDoorWidth = 0.9f;
inline constexpr float kDoorHeight = 2.1f;

inline float levelY(int floor) {
    return floor * kStoreyHeight;
}

struct Room {
    std::string name;
    int floor = 0;
    glm::vec2 min{0.0f}, max{0.0f};  // x, z
    int storeys = 1;                 // a stairwell spans two floors with no slab between
    bool roofed = true;              // the outside has no ceiling
    // What its surfaces are made of: the first thing that tells one room from another.
    media::SurfaceLook walls{media::Pattern::Plaster, {0.55f, 0.52f, 0.46f}, {0.4f, 0.37f, 0.32f}, 2.0f};
    media::SurfaceLook floorLook{
        media::Pattern::Floorboards, {0.42f, 0.29f, 0.18f}, {0.22f, 0.13f, 0.07f}, 1.2f};
    media::SurfaceLook ceiling{media::Pattern::Plaster, {0.8f, 0.78f, 0.72f}, {0.6f, 0.57f, 0.5f}, 2.0f};
    bool skirting = true;  // a painted board along the foot of the walls (not in the cellar)
    bool windows = true;   // a window in each outside wall (not underground)

    glm::vec2 center() const { return (min + max) * 0.5f; }
    float baseY() const { return levelY(floor); }
    float topY() const { return levelY(floor + storeys) - kSlab; }  // top of the walls
    // Which edge a point on the outline lies on: 0 west, 1 east, 2 south, 3 north; -1 none.
    int sideOf(glm::vec2 at) const;
    // The unit vector from that edge into the room.
    static glm::vec2 inward(int side);
    bool containsXz(glm::vec2 p, float inset = 0.0f) const {
        return p.x >= min.x + inset && p.x <= max.x - inset && p.y >= min.y + inset && p.y <= max.y - inset;
    }
};

// A gap in the wall two rooms share, at floor `floor`. With a door name it carries a door, which
// swings open into roomB (so that an open door never stands across a hallway).
struct Doorway {
    std::string door;  // empty: an open passage
    std::string roomA, roomB;
    int floor = 0;
    glm::vec2 at{0.0f};  // the gap's centre, on the shared edge
    float width = kDoorWidth;
};

// Steps rising from `floor` to the next floor along `dir` (a unit axis: (±1,0) or (0,±1)), from the
// bottom edge of the footprint to its top edge. A landing fills the top up to the wall.
struct Stairs {
    std::string name;
    std::string room;  // the stairwell
    int floor = 0;
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 dir{1.0f, 0.0f};
    float landing = 0.0f;  // metres of flat top beyond the last step
    int steps = 11;        // the top edge's riser onto the upper floor is the twelfth

    float rise() const { return kStoreyHeight / float(steps + 1); }
    glm::vec2 bottomEdgeCenter() const;
    glm::vec2 topEdgeCenter() const;
};

// A doorway's hole in one side of a room: from and to along the side (z for west and east, x for
// south and north), at the doorway's floor.
struct WallGap {
    float from = 0.0f, to = 0.0f;
    int floor = 0;
};

struct HouseLayout {
    std::vector<Room> rooms;
    std::vector<Doorway> doorways;
    std::vector<Stairs> stairs;

    const Room* room(const std::string& name) const;
    // The room whose interior holds p (feet position); tall rooms hold every floor they span.
    const Room* roomAt(glm::vec3 p) const;
    // The doorway holes along one side of a room, in order along it.
    std::vector<WallGap> gapsAlong(const Room& r, int side) const;

    // The one house every scene stands in.
    static const HouseLayout& standard();
};

}  // namespace nw::house
