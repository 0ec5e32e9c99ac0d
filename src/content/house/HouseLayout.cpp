#include "content/house/HouseLayout.hpp"

#include <cmath>

namespace nw::house {

glm::vec2 Stairs::bottomEdgeCenter() const {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    return c - dir * glm::abs(glm::dot(half, dir));
}

glm::vec2 Stairs::topEdgeCenter() const {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    return c + dir * glm::abs(glm::dot(half, dir));
}

int Room::sideOf(glm::vec2 at) const {
    constexpr float e = 1e-3f;
    const bool inZ = at.y >= min.y - e && at.y <= max.y + e, inX = at.x >= min.x - e && at.x <= max.x + e;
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
        default:
            return {0, -1};
    }
}

const Room* HouseLayout::room(const std::string& name) const {
    for (const Room& r : rooms)
        if (r.name == name) return &r;
    return nullptr;
}

const Room* HouseLayout::roomAt(glm::vec3 p) const {
    for (const Room& r : rooms)
        if (r.containsXz({p.x, p.z}) && p.y >= r.baseY() - 0.5f && p.y < r.topY()) return &r;
    return nullptr;
}

namespace {

Room room(std::string name, int floor, glm::vec2 min, glm::vec2 max, glm::vec3 wall = {0.45f, 0.40f, 0.35f}) {
    Room r;
    r.name = std::move(name);
    r.floor = floor;
    r.min = min;
    r.max = max;
    r.wallColor = wall;
    return r;
}

HouseLayout makeStandard() {
    HouseLayout h;
    const glm::vec3 paper{0.46f, 0.42f, 0.34f}, tiles{0.55f, 0.58f, 0.56f}, stone{0.32f, 0.32f, 0.34f},
        plaster{0.50f, 0.47f, 0.42f}, wood{0.40f, 0.30f, 0.22f};
    // Basement (floor -1): the stairwell rises two storeys to the ground-floor hallway.
    h.rooms.push_back(room("escaleras_sotano", -1, {4, 16}, {6, 22.5f}, stone));
    h.rooms.back().storeys = 2;
    h.rooms.push_back(room("sotano", -1, {6, 16}, {12, 24}, stone));
    h.rooms.push_back(room("sotano_abandonado", -1, {6, 24}, {12, 28}, stone));
    // Ground floor.
    h.rooms.push_back(room("exterior", 0, {-1, -5}, {5, 0}, {0.12f, 0.14f, 0.12f}));
    h.rooms.back().roofed = false;
    h.rooms.back().floorColor = {0.10f, 0.16f, 0.08f};
    h.rooms.push_back(room("entrada", 0, {0, 0}, {4, 4}, paper));
    h.rooms.push_back(room("pasillo", 0, {4, 0}, {6, 16}, plaster));
    h.rooms.push_back(room("sala", 0, {0, 4}, {4, 8}, paper));
    h.rooms.push_back(room("cocina", 0, {0, 8}, {4, 12}, tiles));
    h.rooms.push_back(room("salita_1", 0, {0, 12}, {4, 16}, paper));
    h.rooms.push_back(room("salita_3", 0, {0, 16}, {4, 20}, paper));
    h.rooms.push_back(room("escaleras", 0, {6, 0}, {11, 4}, plaster));
    h.rooms.back().storeys = 2;
    h.rooms.push_back(room("salon", 0, {6, 4}, {10, 8}, wood));
    h.rooms.push_back(room("comedor", 0, {6, 8}, {10, 12}, wood));
    h.rooms.push_back(room("salita_2", 0, {6, 12}, {10, 16}, paper));
    // Upper floor.
    h.rooms.push_back(room("dormitorio", 1, {0, 0}, {4, 6}, paper));
    h.rooms.push_back(room("banio", 1, {0, 6}, {4, 9}, tiles));
    h.rooms.push_back(room("trastero", 1, {0, 9}, {4, 12}, stone));
    h.rooms.push_back(room("pasillo_arriba", 1, {4, 0}, {6, 12}, plaster));
    h.rooms.push_back(room("escaleras_desvan", 1, {6, 8}, {11, 12}, wood));
    h.rooms.back().storeys = 2;
    // Attic.
    h.rooms.push_back(room("desvan", 2, {0, 4}, {6, 12}, wood));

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
    stairs("escalera", "escaleras", 0, {6.1f, 2.5f}, {9.4f, 3.9f}, {-1, 0}, 0.0f);
    stairs("escalera_desvan", "escaleras_desvan", 1, {6.1f, 10.5f}, {9.4f, 11.9f}, {-1, 0}, 0.0f);
    return h;
}

}  // namespace

const HouseLayout& HouseLayout::standard() {
    static const HouseLayout layout = makeStandard();
    return layout;
}

}  // namespace nw::house
