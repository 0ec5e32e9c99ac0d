#pragma once
// The house's furniture, each piece built from a few cheap parts (boxes and cylinders) under one
// object that stands on the floor, with one solid box around the whole piece so that the player walks
// round it and the walkways route round it. Things the story puts on a piece (the pill, the keys)
// are props of their own, laid on the heights these pieces give.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Scene.hpp"

namespace nw {

class House;

namespace furniture {

enum class Kind {
    Bed,
    Nightstand,
    Table,
    Chair,
    Wardrobe,
    Drawers,
    Sofa,
    Bathtub,
    Basin,
    Counter,
    Clock,
    Shelves,
    Workbench
};
// The way a piece's front looks: a chair's sitter, a wardrobe's doors, the foot of the bed.
enum class Facing { North, South, East, West };

struct Piece {
    const char* name;
    const char* room;
    Kind kind;
    glm::vec2 at;    // the footprint's centre, metres from the room's south-west corner
    glm::vec3 size;  // width across the front, height, depth from front to back
    Facing facing;
    glm::vec3 color;
};

// The pieces of the standard house.
const std::vector<Piece>& standardPieces();

// Builds one piece into the house (a prop under its name, with its solid box) and returns its object.
GameObject& build(Scene& scene, House& house, const Piece& piece);

}  // namespace furniture

// Every piece of the standard house.
void addFurniture(Scene& scene, House& house);

}  // namespace nw
