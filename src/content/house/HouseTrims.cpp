#include "content/house/HouseTrims.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace nw {

using namespace house;

namespace {

const glm::vec3 kPaint{0.72f, 0.69f, 0.62f}, kRoughWood{0.26f, 0.19f, 0.13f}, kBrass{0.72f, 0.56f, 0.26f},
    kNightSky{0.2f, 0.27f, 0.42f}, kMoonlight{0.5f, 0.6f, 0.92f};
constexpr float kSkirtingHeight = 0.12f, kSkirtingDepth = 0.02f;
constexpr float kFrameWidth = 0.08f, kFrameDepth = 0.025f;
constexpr float kClearance = 0.25f;  // of a window from a corner or a doorway
constexpr float kMoonPatchDepth = 1.1f;

// A drawn box with no collider: trims never change where the player can walk.
GameObject& trim(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                 glm::vec3 colour, float emissive = 0.0f) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setPosition(centre);
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.size = size;
    mesh.color = glm::vec4(colour, 1.0f);
    mesh.emissive = emissive;
    return o;
}

// A side of a room seen from inside: the plane of its inner face and the axes along and into the room.
struct Face {
    bool alongZ;     // the side runs along z (west and east sides)
    float plane;     // x (or z) of the wall's inner face
    glm::vec2 into;  // plan direction into the room
    float from, to;  // its extent along the side

    // A point `u` along the side, `depth` in front of the face, at height y.
    glm::vec3 at(float u, float depth, float y) const {
        const float across = plane + (alongZ ? into.x : into.y) * depth;
        return alongZ ? glm::vec3(across, y, u) : glm::vec3(u, y, across);
    }
    // A box's size from its extent along the face, its height and its depth out of the face.
    glm::vec3 size(float along, float height, float depth) const {
        return alongZ ? glm::vec3(depth, height, along) : glm::vec3(along, height, depth);
    }
};

Face faceOf(const Room& r, int side) {
    const bool alongZ = side < 2;
    const float plane = side == 0   ? r.min.x + kWall
                        : side == 1 ? r.max.x - kWall
                        : side == 2 ? r.min.y + kWall
                                    : r.max.y - kWall;
    return {alongZ, plane, Room::inward(side), alongZ ? r.min.y : r.min.x, alongZ ? r.max.y : r.max.x};
}

bool sharesAFloor(const Room& a, const Room& b) {
    return a.floor < b.floor + b.storeys && b.floor < a.floor + a.storeys;
}

// Parts of [from, to] not covered by any of the spans.
std::vector<Span> uncovered(float from, float to, std::vector<Span> cover) {
    std::sort(cover.begin(), cover.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> out;
    float u = from;
    for (const Span& c : cover) {
        if (c.from > u) out.push_back({u, std::min(c.from, to)});
        u = std::max(u, c.to);
        if (u >= to) break;
    }
    if (u < to) out.push_back({u, to});
    return out;
}

void addSkirting(Scene& scene, GameObject& group, const HouseLayout& layout, const Room& r) {
    for (int side = 0; side < 4; ++side) {
        const Face f = faceOf(r, side);
        std::vector<Span> doors;
        for (const WallGap& g : layout.gapsAlong(r, side))
            if (g.floor == r.floor) doors.push_back({g.from, g.to});
        for (const Span& s : uncovered(f.from + kWall, f.to - kWall, doors)) {
            if (s.to - s.from < 0.05f) continue;
            trim(scene, group, "rodapie",
                 f.at((s.from + s.to) * 0.5f, kSkirtingDepth * 0.5f, r.baseY() + kSkirtingHeight * 0.5f),
                 f.size(s.to - s.from, kSkirtingHeight, kSkirtingDepth), kPaint);
        }
    }
}

// Two jambs and a head round the doorway, each one box through the wall standing out of both faces.
void addDoorFrame(Scene& scene, GameObject& group, const HouseLayout& layout, const Doorway& d) {
    const Room& a = *layout.room(d.roomA);
    const glm::vec3 colour = d.floor < 0 ? kRoughWood : kPaint;
    const bool alongZ = a.sideOf(d.at) < 2;
    const float u = alongZ ? d.at.y : d.at.x;
    const float y = levelY(d.floor), half = d.width * 0.5f, height = kDoorHeight + kFrameWidth;
    const Face f{alongZ, alongZ ? d.at.x : d.at.y, {0, 0}, 0, 0};  // the line between the two rooms
    const float through = 2.0f * (kWall + kFrameDepth);
    for (float edge : {-1.0f, 1.0f})
        trim(scene, group, "marco", f.at(u + edge * (half + kFrameWidth * 0.5f), 0.0f, y + height * 0.5f),
             f.size(kFrameWidth, height, through), colour);
    trim(scene, group, "marco", f.at(u, 0.0f, y + kDoorHeight + kFrameWidth * 0.5f),
         f.size(d.width, kFrameWidth, through), colour);
}

// Raised panels and a brass knob on each face; they are drawn with the leaf, so they swing with it.
void addDoorFittings(HouseDoor& door, float width) {
    auto part = [&](glm::vec3 offset, glm::vec3 size, glm::vec3 colour, MeshRenderer::Shape shape) {
        auto& m = door.door->addComponent<MeshRenderer>();
        m.shape = shape;
        m.offset = offset;
        m.size = size;
        m.color = glm::vec4(colour, 1.0f);
    };
    const auto box = MeshRenderer::Shape::Box;
    const glm::vec3 panel{0.38f, 0.25f, 0.16f};
    const float panelWidth = width * 0.62f, centre = width * 0.5f;
    part({centre, 1.55f, 0.0f}, {panelWidth, 0.75f, 0.062f}, panel, box);
    part({centre, 0.55f, 0.0f}, {panelWidth, 0.7f, 0.062f}, panel, box);
    // One long ball through the leaf: a knob on each face.
    part({width - 0.09f, 1.0f, 0.0f}, {0.065f, 0.065f, 0.17f}, kBrass, MeshRenderer::Shape::Sphere);
}

// A window on the inner face: a painted frame, the night beyond the panes, and glazing bars.
void addWindow(Scene& scene, GameObject& group, const Room& r, const Face& f, Span s) {
    GameObject& w = scene.createObject("ventana_" + r.name, &group);
    const float c = (s.from + s.to) * 0.5f, width = s.to - s.from;
    const float bottom = r.baseY() + kWindowSill, mid = bottom + kWindowHeight * 0.5f;
    trim(scene, w, "marco_ventana", f.at(c, 0.02f, mid), f.size(width + 0.14f, kWindowHeight + 0.14f, 0.04f),
         kPaint);
    trim(scene, w, "cristal", f.at(c, 0.045f, mid), f.size(width, kWindowHeight, 0.01f), kNightSky, 0.35f);
    trim(scene, w, "travesano", f.at(c, 0.055f, mid), f.size(0.04f, kWindowHeight, 0.02f), kPaint);
    trim(scene, w, "travesano", f.at(c, 0.055f, bottom + kWindowHeight * 0.6f), f.size(width, 0.04f, 0.02f),
         kPaint);
}

// The moon through a window: a pale cold patch on the floor below it. Drawn, not lit: a light per
// window would cost every shape of the room a light more, where the software renderer can least
// afford it, at night.
void addMoonlight(Scene& scene, GameObject& group, const Room& r, const Face& f, Span s) {
    const float c = (s.from + s.to) * 0.5f, width = s.to - s.from;
    GameObject& patch =
        trim(scene, group, "luz_luna_" + r.name, f.at(c, 0.35f + kMoonPatchDepth * 0.5f, r.baseY() + 0.006f),
             f.size(width, 0.004f, kMoonPatchDepth), kMoonlight, 1.0f);
    patch.getComponent<MeshRenderer>()->color.a = 0.1f;
}

void addWindows(Scene& scene, GameObject& group, const HouseLayout& layout, const Room& r) {
    for (int side = 0; side < 4; ++side) {
        const Span s = windowSpan(layout, r, side);
        if (s.to - s.from <= 0.0f) continue;
        const Face f = faceOf(r, side);
        addWindow(scene, group, r, f, s);
        addMoonlight(scene, group, r, f, s);
    }
}

// A shaded bulb hanging in the main stairwell, on whatever the room lights do: the way up and down
// is never black.
void addStairwellLamp(Scene& scene, GameObject& group, const Room& r, House& house) {
    const glm::vec2 c = r.center();
    const float ceiling = r.topY() - kSlab, hang = 1.0f;
    GameObject& lamp = scene.createObject("lampara_" + r.name, &group);
    lamp.transform().setPosition({c.x, ceiling - hang, c.y});
    trim(scene, lamp, "cable", {c.x, ceiling - hang * 0.5f, c.y}, {0.01f, hang, 0.01f}, {0.05f, 0.05f, 0.05f})
        .getComponent<MeshRenderer>()
        ->shape = MeshRenderer::Shape::Cylinder;
    trim(scene, lamp, "pantalla", {c.x, ceiling - hang - 0.05f, c.y}, {0.32f, 0.16f, 0.32f},
         {0.35f, 0.25f, 0.15f}, 0.15f)
        .getComponent<MeshRenderer>()
        ->shape = MeshRenderer::Shape::Cylinder;
    trim(scene, lamp, "bombilla", {c.x, ceiling - hang - 0.15f, c.y}, glm::vec3(0.09f), {1.0f, 0.85f, 0.6f},
         1.0f)
        .getComponent<MeshRenderer>()
        ->shape = MeshRenderer::Shape::Sphere;
    GameObject& glow = scene.createObject("luz_lampara_" + r.name, &lamp);
    glow.transform().setPosition({c.x, ceiling - hang - 0.3f, c.y});
    auto& l = glow.addComponent<Light>();
    l.color = {1.0f, 0.78f, 0.5f};
    l.intensity = 0.4f;
    l.range = 6.0f;
    l.region = house.light(r.name).getComponent<Light>()->region;
}

// A darker edge along the front of every step, so the flight reads as steps from above and below.
void addStairNosings(Scene& scene, GameObject& group, const Stairs& s) {
    const bool cellar = s.floor < 0;
    const glm::vec3 colour = cellar ? glm::vec3(0.22f, 0.21f, 0.19f) : glm::vec3(0.17f, 0.11f, 0.07f);
    const glm::vec2 bottom = s.bottomEdgeCenter();
    const float run = glm::length(s.topEdgeCenter() - bottom) / float(s.steps);
    const glm::vec2 across = glm::abs(glm::vec2(s.dir.y, s.dir.x)) * (s.max - s.min);
    const glm::vec2 depth = glm::abs(s.dir) * 0.05f;
    for (int i = 1; i <= s.steps; ++i) {
        const glm::vec2 edge = bottom + s.dir * (run * float(i - 1));
        const float y = levelY(s.floor) + s.rise() * float(i) - 0.015f;
        const glm::vec2 size = across + depth;
        trim(scene, group, "mamperlan", {edge.x, y, edge.y}, {size.x, 0.032f, size.y}, colour);
    }
}

}  // namespace

namespace house {

Span windowSpan(const HouseLayout& layout, const Room& r, int side) {
    if (!r.windows || !r.roofed) return {};
    const Face f = faceOf(r, side);
    const float line = side == 0 ? r.min.x : side == 1 ? r.max.x : side == 2 ? r.min.y : r.max.y;
    // Inside walls: another room under a roof, on a floor this one spans, on the far side of this edge.
    std::vector<Span> blocked;
    for (const Room& o : layout.rooms) {
        if (&o == &r || !o.roofed || !sharesAFloor(o, r)) continue;
        const float oLine = side == 0 ? o.max.x : side == 1 ? o.min.x : side == 2 ? o.max.y : o.min.y;
        if (std::abs(oLine - line) > 1e-3f) continue;
        const float lo = f.alongZ ? o.min.y : o.min.x, hi = f.alongZ ? o.max.y : o.max.x;
        if (hi > f.from && lo < f.to) blocked.push_back({lo - kClearance, hi + kClearance});
    }
    for (const WallGap& g : layout.gapsAlong(r, side))
        blocked.push_back({g.from - kClearance, g.to + kClearance});
    Span best{};
    for (const Span& s : uncovered(f.from + kWall + kClearance, f.to - kWall - kClearance, blocked))
        if (s.to - s.from > best.to - best.from) best = s;
    const float length = best.to - best.from;
    if (length < 0.6f) return {};
    const float width = std::min(kWindowWidth, length), c = (best.from + best.to) * 0.5f;
    return {c - width * 0.5f, c + width * 0.5f};
}

}  // namespace house

void addHouseTrims(Scene& scene, House& house) {
    const HouseLayout& layout = *house.layout;
    GameObject& group = scene.createObject("acabados", house.root.get());
    for (const Room& r : layout.rooms) {
        if (r.skirting) addSkirting(scene, group, layout, r);
        addWindows(scene, group, layout, r);
    }
    for (const Doorway& d : layout.doorways) {
        addDoorFrame(scene, group, layout, d);
        if (!d.door.empty()) addDoorFittings(house.door(d.door), d.width);
    }
    for (const Stairs& s : layout.stairs) addStairNosings(scene, group, s);
    if (const Room* well = layout.room("escaleras")) addStairwellLamp(scene, group, *well, house);
}

}  // namespace nw
