#include "content/house/House.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/house/HouseProps.hpp"
#include "content/house/HouseTrims.hpp"
#include "content/house/Walkways.hpp"
#include "content/media/Sounds.hpp"
#include "content/media/Surfaces.hpp"

namespace nw {

using namespace house;

namespace {

template <class M>
auto& lookup(M& map, const std::string& name, const char* what) {
    auto it = map.find(name);
    if (it == map.end()) throw std::out_of_range(std::string("the house has no ") + what + " '" + name + "'");
    return it->second;
}

GameObject& deref(const Ref<GameObject>& r, const std::string& name) {
    if (!r) throw NullReference("the house object '" + name + "' no longer exists");
    return *r;
}

// A solid, drawn box from min to max (world coordinates).
GameObject& block(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 min, glm::vec3 max,
                  glm::vec3 color) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setPosition((min + max) * 0.5f);
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.size = max - min;
    mesh.color = glm::vec4(color, 1.0f);
    o.addComponent<BoxCollider>().size = max - min;
    return o;
}

// The same, wearing a surface picture.
GameObject& block(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 min, glm::vec3 max,
                  const media::SurfaceLook& look) {
    GameObject& o = block(scene, parent, name, min, max, glm::vec3(1.0f));
    o.getComponent<MeshRenderer>()->texture = media::surface(look);
    return o;
}

// One wall of a room along an edge: pieces around the doorway gaps, each doorway leaving a hole
// from its sill to the lintel.
void wall(Scene& scene, GameObject& parent, const Room& r, int side, const std::vector<WallGap>& gaps) {
    const bool alongZ = side < 2;  // 0 west, 1 east, 2 south, 3 north
    const float line = side == 0   ? r.min.x
                       : side == 1 ? r.max.x - kWall
                       : side == 2 ? r.min.y
                                   : r.max.y - kWall;
    const float u0 = alongZ ? r.min.y : r.min.x, u1 = alongZ ? r.max.y : r.max.x;
    const float bottom = r.baseY() - kSlab, top = r.topY();
    auto piece = [&](float a, float b, float y0, float y1) {
        if (b - a < 1e-3f || y1 - y0 < 1e-3f) return;
        const glm::vec3 min = alongZ ? glm::vec3(line, y0, a) : glm::vec3(a, y0, line);
        const glm::vec3 max = alongZ ? glm::vec3(line + kWall, y1, b) : glm::vec3(b, y1, line + kWall);
        block(scene, parent, "muro", min, max, r.walls);
    };
    float u = u0;
    for (const WallGap& g : gaps) {
        const float sill = levelY(g.floor);
        piece(u, g.from, bottom, top);
        piece(g.from, g.to, bottom, sill);
        piece(g.from, g.to, sill + kDoorHeight, top);
        u = g.to;
    }
    piece(u, u1, bottom, top);
}

void buildRoomShell(Scene& scene, GameObject& parent, const HouseLayout& layout, const Room& r) {
    GameObject& group = scene.createObject("estructura_" + r.name, &parent);
    const float y = r.baseY();
    block(scene, group, "suelo", {r.min.x, y - kSlab, r.min.y}, {r.max.x, y, r.max.y}, r.floorLook);
    if (r.roofed)
        block(scene, group, "techo", {r.min.x, r.topY() - kSlab, r.min.y}, {r.max.x, r.topY(), r.max.y},
              r.ceiling);
    for (int side = 0; side < 4; ++side) wall(scene, group, r, side, layout.gapsAlong(r, side));
}

void buildStairs(Scene& scene, GameObject& parent, const Stairs& s, const media::SurfaceLook& look) {
    GameObject& group = scene.createObject(s.name, &parent);
    const float base = levelY(s.floor);
    const glm::vec2 bottom = s.bottomEdgeCenter(), top = s.topEdgeCenter();
    const float length = glm::length(top - bottom);
    const float run = length / float(s.steps);
    const glm::vec2 across = glm::abs(glm::vec2(s.dir.y, s.dir.x)) * (s.max - s.min) * 0.5f;
    auto slab = [&](const std::string& name, float from, float to, float height) {
        const glm::vec2 a = bottom + s.dir * from, b = bottom + s.dir * to;
        const glm::vec2 lo = glm::min(a, b) - across, hi = glm::max(a, b) + across;
        block(scene, group, name, {lo.x, base, lo.y}, {hi.x, base + height, hi.y}, look);
    };
    for (int i = 1; i <= s.steps; ++i)
        slab("peldanio", run * float(i - 1), run * float(i), s.rise() * float(i));
    if (s.landing > 0) slab("rellano", length, length + s.landing, kStoreyHeight);
}

// A door's sound, heard from the middle of its leaf (through the wall from the next room too).
AudioSource& sound(Scene& scene, GameObject& door, const Doorway& d, const std::string& name,
                   media::Sound clip) {
    GameObject& o = scene.createObject(name, &door);
    o.transform().setLocalPosition({d.width * 0.5f, kDoorHeight * 0.5f, 0.0f});
    auto& src = o.addComponent<AudioSource>();
    src.clip = media::sound(clip);
    src.spatial = true;
    src.nearMetres = 1.5f;
    return src;
}

// Where a doorway lies: along its wall, across it from roomA into roomB, and its floor height.
struct DoorFrame {
    glm::vec2 along, normal;
    float y;
};

DoorFrame frameOf(const HouseLayout& layout, const Doorway& d) {
    const Room& a = *layout.room(d.roomA);
    const Room& b = *layout.room(d.roomB);
    const bool alongZ = a.sideOf(d.at) < 2;
    const glm::vec2 toB = b.center() - a.center();
    return {alongZ ? glm::vec2(0, 1) : glm::vec2(1, 0),
            glm::normalize(alongZ ? glm::vec2(toB.x, 0) : glm::vec2(0, toB.y)), levelY(d.floor)};
}

// The leaf on its hinge: local +x runs from the hinge to the latch, and the open pose is a quarter
// turn that swings the leaf into roomB.
GameObject& buildLeaf(Scene& scene, GameObject& parent, const Doorway& d, const DoorFrame& f,
                      HouseDoor& out) {
    const glm::vec2 hinge = d.at - f.along * (d.width * 0.5f);
    GameObject& door = scene.createObject("puerta_" + d.door, &parent);
    door.transform().setPosition({hinge.x, f.y, hinge.y});
    door.transform().setRotation(glm::angleAxis(std::atan2(-f.along.y, f.along.x), glm::vec3(0, 1, 0)));
    const glm::vec3 leafCenter{d.width * 0.5f, kDoorHeight * 0.5f, 0.0f};
    auto& mesh = door.addComponent<MeshRenderer>();
    mesh.size = {d.width - 0.02f, kDoorHeight - 0.02f, 0.05f};
    mesh.offset = leafCenter;
    mesh.color = {0.32f, 0.2f, 0.12f, 1.0f};
    auto& solid = door.addComponent<BoxCollider>();  // first: the box a story step disables
    solid.center = leafCenter;
    solid.size = {d.width, kDoorHeight, 0.12f};
    auto& volume = door.addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = {d.width * 0.5f, 1.1f, 0.0f};
    volume.size = {d.width + 0.6f, 2.2f, 2.0f};
    auto& anim = door.addComponent<Animator>();
    const glm::vec3 minusZ = door.transform().rotation() * glm::vec3(0, 0, -1);  // where +90 swings it
    anim.swingEuler = {0.0f, glm::dot(glm::vec2(minusZ.x, minusZ.z), f.normal) > 0 ? 90.0f : -90.0f, 0.0f};
    out.door = door;
    out.animator = anim;
    out.collider = solid;
    out.volume = volume;
    return door;
}

// A volume around the doorway that stays put when the door swings.
GameObject& buildDoorVolume(Scene& scene, GameObject& parent, const Doorway& d, const DoorFrame& f) {
    GameObject& trigger = scene.createObject("volumen_puerta_" + d.door, &parent);
    trigger.transform().setPosition({d.at.x, f.y, d.at.y});
    auto& box = trigger.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = {0.0f, 1.1f, 0.0f};
    const glm::vec2 extent = glm::abs(f.along) * (d.width + 0.6f) + glm::abs(f.normal) * 2.0f;
    box.size = {extent.x, 2.2f, extent.y};
    return trigger;
}

HouseDoor buildDoor(Scene& scene, GameObject& parent, const HouseLayout& layout, const Doorway& d) {
    const DoorFrame f = frameOf(layout, d);
    HouseDoor out;
    out.name = d.door;
    out.roomA = d.roomA;
    out.roomB = d.roomB;
    GameObject& door = buildLeaf(scene, parent, d, f, out);
    out.openSound = sound(scene, door, d, "puerta_" + d.door + "_abrir", media::Sound::DoorCreak);
    out.lockedSound = sound(scene, door, d, "puerta_" + d.door + "_cerrada", media::Sound::LockedRattle);
    out.slamSound = sound(scene, door, d, "puerta_" + d.door + "_portazo", media::Sound::DoorSlam);
    out.trigger = buildDoorVolume(scene, parent, d, f);
    return out;
}

// What a room's light may reach: the room's own floor, walls and ceiling and its own half of each
// doorway, never the neighbour's (whose walls start where this room ends). The floor's face lies on the
// room's base, so the region reaches a little below it; it ends at the walls' top, under the floor above,
// so that the storey over the room takes none of its light. The outside has no ceiling: its light reaches
// up to where a roof would be.
Aabb lightRegion(const Room& r) {
    constexpr float kBelow = kSlab * 0.5f;
    const float top = r.roofed ? r.topY() : levelY(r.floor + r.storeys);
    return {glm::vec3(r.min.x, r.baseY() - kBelow, r.min.y), glm::vec3(r.max.x, top, r.max.y)};
}

// A light at the ceiling of each room, and a switch volume just inside the room's first doorway.
void buildLighting(Scene& scene, GameObject& parent, const HouseLayout& layout, const Room& r, House& house) {
    GameObject& light = scene.createObject("luz_" + r.name, &parent);
    light.transform().setPosition({r.center().x, r.baseY() + 2.2f, r.center().y});
    auto& l = light.addComponent<Light>();
    l.range = std::max(r.max.x - r.min.x, r.max.y - r.min.y) + 2.0f;
    l.intensity = r.roofed ? 0.7f : 0.25f;
    if (!r.roofed) l.color = {0.55f, 0.6f, 0.85f};  // moonlight outside
    l.region = lightRegion(r);
    house.lights[r.name] = light;

    for (const Doorway& d : layout.doorways) {
        if (d.roomA != r.name && d.roomB != r.name) continue;
        if (d.floor != r.floor) continue;
        const glm::vec2 inward = glm::normalize(r.center() - d.at);
        const glm::vec2 at = d.at + inward * 0.8f;
        GameObject& sw = scene.createObject("interruptor_" + r.name, &parent);
        sw.transform().setPosition({at.x, r.baseY(), at.y});
        auto& box = sw.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = {0.0f, 1.0f, 0.0f};
        box.size = {1.2f, 2.0f, 1.2f};
        house.switches[r.name] = sw;
        break;
    }
}

// Spatial sound: the stone rooms below ground ring a little while the player is in them.
void buildEcho(Scene& scene, GameObject& parent, const Room& r) {
    if (r.floor >= 0) return;
    auto& zone = scene.createObject("eco_" + r.name, &parent).addComponent<ReverbZone>();
    zone.region = lightRegion(r);
    zone.wet = r.name == "sotano_abandonado" ? 0.4f : 0.25f;  // the abandoned one is bare and damp
}

}  // namespace

HouseDoor& House::door(const std::string& name) {
    return lookup(doors, name, "door");
}
GameObject& House::spot(const std::string& room) {
    return deref(lookup(spots, room, "room"), room);
}
GameObject& House::light(const std::string& room) {
    return deref(lookup(lights, room, "light in"), room);
}
GameObject& House::lightSwitch(const std::string& room) {
    return deref(lookup(switches, room, "light switch in"), room);
}
GameObject& House::prop(const std::string& name) {
    return deref(lookup(props, name, "prop"), name);
}

House buildHouse(Scene& scene, const HouseLayout& layout) {
    House house;
    house.layout = &layout;
    GameObject& root = scene.createObject("Casa");
    house.root = root;
    for (const Room& r : layout.rooms) {
        buildRoomShell(scene, root, layout, r);
        GameObject& spot = scene.createObject(r.name, &root);
        const glm::vec2 at = Walkways::spotOf(layout, r);
        spot.transform().setPosition({at.x, r.baseY(), at.y});
        house.spots[r.name] = spot;
        buildLighting(scene, root, layout, r, house);
        buildEcho(scene, root, r);
    }
    for (const Stairs& s : layout.stairs) {
        const Room* well = layout.room(s.room);
        buildStairs(scene, root, s, well ? well->floorLook : Room{}.floorLook);
    }
    for (const Doorway& d : layout.doorways)
        if (!d.door.empty()) house.doors[d.door] = buildDoor(scene, root, layout, d);
    addHouseProps(scene, house);
    addHouseTrims(scene, house);  // after the furniture: windows keep clear of it
    auto& walkways = scene.createObject("Walkways", &root).addComponent<house::Walkways>();
    walkways.build(layout, house);
    return house;
}

}  // namespace nw
