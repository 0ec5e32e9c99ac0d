/*
 * Holds the house's plan as plain data and answers geometric questions about it. The plan is
 * filled in one pass, rooms first, then doorways, then stairs, and is handed out as a single
 * shared constant. Doorways and stairs refer to rooms by name, so a room's name has to match
 * wherever it is repeated. Lookups scan the lists from the front, which makes list order part of
 * the result when two entries fit. A side of a room is a number from 0 to 3, and the wall queries
 * share that numbering.
 */
#include "content/house/HouseLayout.hpp"

#include <algorithm>
#include <cmath>

namespace nw::house {

// The dot product picks the half-length along the run, and abs keeps it positive when dir points
// west or south. For "escalera" the centre is (7.75, 3.2), the half-length 1.65 and dir (-1, 0),
// so the bottom edge is at (9.4, 3.2).
glm::vec2 Stairs::bottomEdgeCenter() const {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    return c - dir * glm::abs(glm::dot(half, dir));
}

// Steps the same half-length forwards along dir: "escalera" tops out at (6.1, 3.2), level in z
// with the upstairs passage at (6, 3.2).
glm::vec2 Stairs::topEdgeCenter() const {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    return c + dir * glm::abs(glm::dot(half, dir));
}

int Room::sideOf(glm::vec2 at) const {
    // One millimetre of slack, so that plan values such as 21.7 need not compare exactly equal.
    constexpr float e = 1e-3f;
    const bool inZ = at.y >= min.y - e && at.y <= max.y + e, inX = at.x >= min.x - e && at.x <= max.x + e;
    // A corner lies on two edges; west and east are tested first, so they win over south and
    // north.
    if (inZ && std::abs(at.x - min.x) < e) return 0;
    if (inZ && std::abs(at.x - max.x) < e) return 1;
    if (inX && std::abs(at.y - min.y) < e) return 2;
    if (inX && std::abs(at.y - max.y) < e) return 3;
    return -1;
}

glm::vec2 Room::inward(int side) {
    switch (side) {
        case 0:
            return {1, 0};
        case 1:
            return {-1, 0};
        case 2:
            return {0, 1};
        // Takes side 3 and also anything outside 0 to 2, so a -1 from sideOf must be caught before
        // calling.
        default:
            return {0, -1};
    }
}

// The pointer refers into the rooms vector and is void once that vector grows. An unknown name
// gives null, and addHouseProps dereferences the result directly, so the room names it uses must
// exist in the layout.
const Room* HouseLayout::room(const std::string& name) const {
    for (const Room& r : rooms)
        if (r.name == name) return &r;
    return nullptr;
}

// Feet may be up to half a metre below the floor and still count, which also covers the slab
// between storeys. In the hallway a height of 2.95 is above pasillo's top of 2.9 and falls to
// pasillo_arriba, whose range starts at 2.5. Between 2.5 and 2.9 both fit and the one listed first
// wins, as it does for a point on an edge two rooms share.
const Room* HouseLayout::roomAt(glm::vec3 p) const {
    for (const Room& r : rooms)
        if (r.containsXz({p.x, p.z}) && p.y >= r.baseY() - 0.5f && p.y < r.topY()) return &r;
    return nullptr;
}

std::vector<WallGap> HouseLayout::gapsAlong(const Room& r, int side) const {
    std::vector<WallGap> gaps;
    for (const Doorway& d : doorways) {
        // Both rooms of a doorway find it here, each on its own side, so the two separate walls
        // get matching holes.
        if ((d.roomA != r.name && d.roomB != r.name) || r.sideOf(d.at) != side) continue;
        // The position along the side is a plan coordinate, not a distance from the room's corner:
        // the salon door at z = 6, 0.9 wide, gives 5.55 to 6.45.
        const float u = side < 2 ? d.at.y : d.at.x;
        gaps.push_back({u - d.width * 0.5f, u + d.width * 0.5f, d.floor});
    }
    // Ordered by position only. A two-storey stairwell can have gaps on different floors in one
    // list, so callers must look at each gap's floor as well.
    std::sort(gaps.begin(), gaps.end(), [](const WallGap& a, const WallGap& b) { return a.from < b.from; });
    return gaps;
}

namespace {

using media::Pattern;
using media::SurfaceLook;

// Sets only what differs for nearly every room; storeys, roof, floor, ceiling, skirting and
// windows keep the defaults of Room until the caller changes them.
Room room(std::string name, int floor, glm::vec2 min, glm::vec2 max, SurfaceLook walls) {
    Room r;
    r.name = std::move(name);
    r.floor = floor;
    r.min = min;
    r.max = max;
    r.walls = walls;
    return r;
}

// Wallpaper half a metre to the repeat; tiles of 15 cm; stone courses of a third of a metre.
SurfaceLook paper(Pattern p, glm::vec3 ground, glm::vec3 ink) {
    return {p, ground, ink, 0.5f};
}

HouseLayout makeStandard() {
    HouseLayout h;
    const SurfaceLook cellarStone{Pattern::Stone, {0.46f, 0.44f, 0.41f}, {0.17f, 0.16f, 0.15f}, 1.6f},
        cellarFloor{Pattern::Stone, {0.34f, 0.33f, 0.31f}, {0.14f, 0.13f, 0.12f}, 2.4f},
        damp{Pattern::DampStone, {0.36f, 0.35f, 0.31f}, {0.1f, 0.1f, 0.09f}, 1.6f},
        dampFloor{Pattern::DampStone, {0.27f, 0.26f, 0.23f}, {0.09f, 0.09f, 0.08f}, 2.4f},
        limewash{Pattern::Plaster, {0.52f, 0.51f, 0.47f}, {0.3f, 0.29f, 0.26f}, 1.5f},
        cellarCeiling{Pattern::Plaster, {0.33f, 0.32f, 0.3f}, {0.2f, 0.19f, 0.17f}, 2.0f},
        hallFloor{Pattern::Checker, {0.72f, 0.7f, 0.64f}, {0.12f, 0.12f, 0.12f}, 2.4f},
        kitchenFloor{Pattern::Checker, {0.7f, 0.66f, 0.58f}, {0.42f, 0.16f, 0.1f}, 2.4f},
        bathFloor{Pattern::Checker, {0.78f, 0.78f, 0.76f}, {0.16f, 0.2f, 0.22f}, 1.2f},
        darkBoards{Pattern::Floorboards, {0.3f, 0.2f, 0.13f}, {0.14f, 0.08f, 0.05f}, 1.2f},
        greyBoards{Pattern::Floorboards, {0.4f, 0.36f, 0.31f}, {0.2f, 0.17f, 0.14f}, 1.2f},
        panelling{Pattern::Floorboards, {0.44f, 0.31f, 0.2f}, {0.22f, 0.14f, 0.08f}, 1.2f};
    // The returned reference points into the vector, and the next add may move its contents, so
    // finish adjusting a room before adding another.
    auto add = [&](Room r) -> Room& {
        h.rooms.push_back(std::move(r));
        return h.rooms.back();
    };
    // Basement (floor -1): the stairwell rises two storeys to the ground-floor hallway. Bare stone,
    // no windows, no skirting; the stairs limewashed, the abandoned room beyond wet and mouldy.
    for (Room r : {room("escaleras_sotano", -1, {4, 16}, {6, 22.5f}, cellarStone),
                   room("sotano", -1, {6, 16}, {12, 24}, cellarStone),
                   room("sotano_abandonado", -1, {6, 24}, {12, 28}, damp)}) {
        r.floorLook = r.walls.pattern == Pattern::DampStone ? dampFloor : cellarFloor;
        r.ceiling = cellarCeiling;
        if (r.name == "escaleras_sotano") {
            // Two storeys from floor -1 put the top of the walls at 2.9, the same as the
            // ground-floor rooms, so the door from pasillo at floor 0 fits in this well.
            r.storeys = 2;
            r.walls = limewash;
        }
        r.skirting = r.windows = false;
        add(r);
    }
    // Ground floor. Outside: a low garden wall and grass.
    Room& outside = add(room("exterior", 0, {-1, -5}, {5, 0},
                             {Pattern::Stone, {0.2f, 0.21f, 0.2f}, {0.08f, 0.08f, 0.08f}, 1.6f}));
    outside.roofed = false;
    outside.skirting = outside.windows = false;
    outside.floorLook = {Pattern::Plaster, {0.1f, 0.16f, 0.08f}, {0.05f, 0.08f, 0.04f}, 1.5f};
    add(room("entrada", 0, {0, 0}, {4, 4},
             paper(Pattern::Stripes, {0.36f, 0.45f, 0.35f}, {0.2f, 0.29f, 0.21f})))
        .floorLook = hallFloor;
    add(room("pasillo", 0, {4, 0}, {6, 16},
             paper(Pattern::Trellis, {0.62f, 0.52f, 0.33f}, {0.36f, 0.24f, 0.14f})));
    add(room("sala", 0, {0, 4}, {4, 8}, paper(Pattern::Damask, {0.48f, 0.15f, 0.13f}, {0.7f, 0.55f, 0.33f})));
    add(room("cocina", 0, {0, 8}, {4, 12},
             {Pattern::Tiles, {0.8f, 0.8f, 0.76f}, {0.28f, 0.38f, 0.58f}, 1.2f}))
        .floorLook = kitchenFloor;
    add(room("salita_1", 0, {0, 12}, {4, 16},
             paper(Pattern::Sprigs, {0.55f, 0.62f, 0.68f}, {0.62f, 0.28f, 0.34f})));
    add(room("salita_3", 0, {0, 16}, {4, 20},
             paper(Pattern::Stripes, {0.5f, 0.4f, 0.5f}, {0.33f, 0.23f, 0.34f})));
    add(room("escaleras", 0, {6, 0}, {11, 4},
             paper(Pattern::Damask, {0.24f, 0.34f, 0.3f}, {0.5f, 0.55f, 0.42f})))
        .storeys = 2;
    add(room("salon", 0, {6, 4}, {10, 8},
             paper(Pattern::Damask, {0.22f, 0.27f, 0.42f}, {0.56f, 0.5f, 0.36f})))
        .floorLook = darkBoards;
    add(room("comedor", 0, {6, 8}, {10, 12},
             paper(Pattern::Stripes, {0.45f, 0.17f, 0.19f}, {0.62f, 0.46f, 0.3f})))
        .floorLook = darkBoards;
    add(room("salita_2", 0, {6, 12}, {10, 16},
             paper(Pattern::Trellis, {0.5f, 0.56f, 0.43f}, {0.28f, 0.34f, 0.24f})));
    // Upper floor.
    add(room("dormitorio", 1, {0, 0}, {4, 6},
             paper(Pattern::Sprigs, {0.7f, 0.64f, 0.46f}, {0.45f, 0.2f, 0.3f})));
    add(room("banio", 1, {0, 6}, {4, 9}, {Pattern::Tiles, {0.78f, 0.84f, 0.8f}, {0.26f, 0.48f, 0.44f}, 1.2f}))
        .floorLook = bathFloor;
    Room& storage = add(room("trastero", 1, {0, 9}, {4, 12},
                             {Pattern::Plaster, {0.46f, 0.43f, 0.38f}, {0.28f, 0.25f, 0.2f}, 1.5f}));
    storage.floorLook = greyBoards;
    add(room("pasillo_arriba", 1, {4, 0}, {6, 12},
             paper(Pattern::Stripes, {0.4f, 0.46f, 0.53f}, {0.25f, 0.3f, 0.39f})));
    // Starts on floor 1 and rises past the attic's level at y = 6, leaving wall for the passage
    // into desvan on floor 2.
    add(room("escaleras_desvan", 1, {6, 8}, {11, 12}, panelling)).storeys = 2;
    // Attic: bare boards all round.
    Room& attic = add(room("desvan", 2, {0, 4}, {6, 12}, greyBoards));
    attic.floorLook = greyBoards;
    attic.ceiling = darkBoards;
    attic.skirting = false;

    // The point must lie on an edge of both rooms, or gapsAlong finds no hole for it on one of
    // them. Order counts too: figures placed by HouseProps face the first doorway listed for their
    // room, so in sotano they look to the stairwell passage, not to sotano_abandonado.
    auto door = [&](std::string name, std::string a, std::string b, int floor, glm::vec2 at,
                    float w = kDoorWidth) {
        h.doorways.push_back({std::move(name), std::move(a), std::move(b), floor, at, w});
    };
    door("principal", "exterior", "entrada", 0, {2, 0});
    door("", "entrada", "pasillo", 0, {4, 2}, 1.2f);
    door("sala", "pasillo", "sala", 0, {4, 6});
    door("cocina", "pasillo", "cocina", 0, {4, 10});
    door("salita_1", "pasillo", "salita_1", 0, {4, 14});
    door("salita_3", "salita_1", "salita_3", 0, {2, 16});
    door("escaleras", "pasillo", "escaleras", 0, {6, 1});
    door("salon", "pasillo", "salon", 0, {6, 6});
    door("comedor", "pasillo", "comedor", 0, {6, 10});
    door("salita_2", "pasillo", "salita_2", 0, {6, 14});
    door("sotano", "pasillo", "escaleras_sotano", 0, {5, 16});
    door("", "escaleras_sotano", "sotano", -1, {6, 21.7f});
    door("sotano_abandonado", "sotano", "sotano_abandonado", -1, {9, 24});
    door("", "escaleras", "pasillo_arriba", 1, {6, 3.2f});
    door("dormitorio", "pasillo_arriba", "dormitorio", 1, {4, 3});
    door("banio", "pasillo_arriba", "banio", 1, {4, 7.5f});
    door("trastero", "pasillo_arriba", "trastero", 1, {4, 10.5f});
    door("desvan", "pasillo_arriba", "escaleras_desvan", 1, {6, 9});
    door("", "escaleras_desvan", "desvan", 2, {6, 11.2f});

    // The step count stays at its default of 11, so each riser is 3 / 12 = 0.25 m; a longer
    // footprint makes deeper treads, not more steps. The landing must fill what is left before the
    // wall: in the basement the top edge is at z = 17.2, and 1.1 m more reaches 16.1, the inner
    // face of the wall at 16.
    auto stairs = [&](std::string name, std::string roomName, int floor, glm::vec2 min, glm::vec2 max,
                      glm::vec2 dir, float landing) {
        Stairs s;
        s.name = std::move(name);
        s.room = std::move(roomName);
        s.floor = floor;
        s.min = min;
        s.max = max;
        s.dir = dir;
        s.landing = landing;
        h.stairs.push_back(s);
    };
    // Each run is 11 steps of 0.3 m: 3.3 m from the bottom edge to the top edge.
    stairs("escalera_sotano", "escaleras_sotano", -1, {4, 17.2f}, {6, 20.5f}, {0, -1}, 1.1f);
    // No landing is needed here: the top edge at x = 6.1 already meets the wall's inner face. The
    // footprint's middle, z = 3.2, has to stay in line with the upstairs passage.
    stairs("escalera", "escaleras", 0, {6.1f, 2.5f}, {9.4f, 3.9f}, {-1, 0}, 0.0f);
    // The same arrangement one floor up, centred on z = 11.2 to meet the passage into desvan and
    // clear of the door at z = 9.
    stairs("escalera_desvan", "escaleras_desvan", 1, {6.1f, 10.5f}, {9.4f, 11.9f}, {-1, 0}, 0.0f);
    return h;
}

}  // namespace

const HouseLayout& HouseLayout::standard() {
    // Built on the first call and kept until the program ends, so pointers to its rooms stay valid
    // between scenes.
    static const HouseLayout layout = makeStandard();
    return layout;
}

}  // namespace nw::house
