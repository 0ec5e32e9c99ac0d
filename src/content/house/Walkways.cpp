#include "content/house/Walkways.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "content/house/House.hpp"

namespace nw::house {

namespace {

constexpr float kDoorStep = 0.6f;    // doorway nodes stand this far from the wall line
constexpr float kStairClear = 0.3f;  // the player's radius: keep this far from a flight's sides
constexpr float kCornerOut = 0.45f;  // corner nodes, a little further out than the clearance
constexpr float kRoomInset = 0.45f;  // wall thickness plus the player's radius
constexpr float kBottomOut = 0.7f;   // the foot of the stairs, before the first step
constexpr float kLevelTolerance = 1.0f;
constexpr float kPastLeaf = 0.45f;        // beyond the open leaf's edge: the player's radius and a margin
constexpr float kFurnitureClear = 0.35f;  // the player's radius and a margin round a piece of furniture

glm::vec2 xz(glm::vec3 p) {
    return {p.x, p.z};
}

bool segmentHitsRect(glm::vec2 a, glm::vec2 b, glm::vec2 min, glm::vec2 max) {
    float t0 = 0.0f, t1 = 1.0f;
    const glm::vec2 d = b - a;
    for (int i = 0; i < 2; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < min[i] || a[i] > max[i]) return false;
            continue;
        }
        float ta = (min[i] - a[i]) / d[i], tb = (max[i] - a[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

bool insideRect(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

glm::vec2 stairFoot(const Stairs& s) {
    return s.bottomEdgeCenter() - s.dir * kBottomOut;
}
glm::vec2 stairHead(const Stairs& s) {
    return s.topEdgeCenter() + s.dir * std::min(s.landing, 0.5f);
}

}  // namespace

glm::vec2 Walkways::spotOf(const HouseLayout& layout, const Room& room) {
    for (const Stairs& s : layout.stairs)
        if (s.room == room.name && insideRect(room.center(), s.min - kStairClear, s.max + kStairClear))
            return stairFoot(s);
    return room.center();
}

int Walkways::addNode(glm::vec3 at, const std::string& room, bool besideLeaf) {
    nodes_.push_back({at, room, besideLeaf});
    edges_.emplace_back();
    return int(nodes_.size()) - 1;
}

void Walkways::link(int a, int b, const std::string& door) {
    const float len = glm::distance(nodes_[a].at, nodes_[b].at);
    edges_[a].push_back({b, len, door});
    edges_[b].push_back({a, len, door});
}

// A point standing in a footprint (a target on a table, a player pressed against the bed) may leave
// it: only the footprints that hold neither end block the way.
bool Walkways::clear(const Room& room, glm::vec2 a, glm::vec2 b) const {
    for (const Stairs& s : layout_->stairs)
        if (s.room == room.name && segmentHitsRect(a, b, s.min - kStairClear, s.max + kStairClear))
            return false;
    for (const Obstacle& o : obstacles_)
        if (o.room == room.name && !insideRect(a, o.min, o.max) && !insideRect(b, o.min, o.max) &&
            segmentHitsRect(a, b, o.min, o.max))
            return false;
    return true;
}

bool Walkways::walkable(const Room& room, glm::vec2 p) const {
    for (const Stairs& s : layout_->stairs)
        if (s.room == room.name && insideRect(p, s.min - kStairClear, s.max + kStairClear)) return false;
    for (const Obstacle& o : obstacles_)
        if (o.room == room.name && insideRect(p, o.min, o.max)) return false;
    return true;
}

// Furniture, and each door's leaf where it stands open: walks keep round both.
void Walkways::addObstacles(const House& house) {
    constexpr float kLeafHalf = 0.06f;  // half the leaf's solid thickness
    for (const Doorway& d : layout_->doorways) {
        const Room* r = layout_->room(d.roomB);
        if (d.door.empty() || !r || r->floor != d.floor) continue;
        const glm::vec2 in = Room::inward(r->sideOf(d.at));
        const glm::vec2 along{std::abs(in.y), std::abs(in.x)};
        const glm::vec2 hinge = d.at - along * (d.width * 0.5f), tip = hinge + in * d.width;
        obstacles_.push_back({r->name, glm::min(hinge, tip) - along * kLeafHalf - kFurnitureClear,
                              glm::max(hinge, tip) + along * kLeafHalf + kFurnitureClear});
    }
    for (const Ref<BoxCollider>& solid : house.furniture) {
        if (!solid) continue;
        const Aabb b = solid->bounds();
        const Room* r = layout_->roomAt({b.center().x, b.min.y + 0.05f, b.center().z});
        if (!r) continue;
        obstacles_.push_back({r->name, glm::vec2(b.min.x, b.min.z) - kFurnitureClear,
                              glm::vec2(b.max.x, b.max.z) + kFurnitureClear});
    }
}

// A room's own nodes: its spot, the corners around its stairs and its furniture, and each flight's
// foot and head.
void Walkways::addRoomNodes(const Room& r, std::vector<int>& heads) {
    const float y = r.baseY();
    const glm::vec2 spot = spotOf(*layout_, r);
    addNode({spot.x, y, spot.y}, r.name);
    for (std::size_t i = 0; i < layout_->stairs.size(); ++i) {
        const Stairs& s = layout_->stairs[i];
        if (s.room != r.name) continue;
        for (glm::vec2 c : {glm::vec2(s.min.x, s.min.y), glm::vec2(s.min.x, s.max.y),
                            glm::vec2(s.max.x, s.min.y), glm::vec2(s.max.x, s.max.y)}) {
            const glm::vec2 out = c + glm::sign(c - (s.min + s.max) * 0.5f) * kCornerOut;
            if (r.containsXz(out, kRoomInset)) addNode({out.x, y, out.y}, r.name);
        }
        const glm::vec2 foot = stairFoot(s), head = stairHead(s);
        const int a = addNode({foot.x, y, foot.y}, r.name);
        heads[i] = addNode({head.x, levelY(s.floor + 1), head.y}, r.name);
        link(a, heads[i]);
    }
    constexpr float kAround = 0.1f;  // corner nodes stand a little outside a grown footprint
    for (const Obstacle& o : obstacles_) {
        if (o.room != r.name) continue;
        for (glm::vec2 c : {o.min, glm::vec2(o.min.x, o.max.y), glm::vec2(o.max.x, o.min.y), o.max}) {
            const glm::vec2 out = c + glm::sign(c - (o.min + o.max) * 0.5f) * kAround;
            if (r.containsXz(out, kRoomInset) && walkable(r, out)) addNode({out.x, y, out.y}, r.name);
        }
    }
}

// Both sides of a doorway, joined through it. On a stairwell's upper floor the doorway opens onto
// the head of its stairs.
void Walkways::addDoorway(const Doorway& d, const std::vector<int>& heads) {
    int ends[2] = {-1, -1};
    const std::string* names[2] = {&d.roomA, &d.roomB};
    for (int k = 0; k < 2; ++k) {
        const Room& r = *layout_->room(*names[k]);
        if (d.floor == r.floor) {
            const glm::vec2 in = Room::inward(r.sideOf(d.at));
            const glm::vec2 p = d.at + in * kDoorStep;
            const glm::vec2 past = d.at + in * (d.width + kPastLeaf);
            // Doors swing into roomB: its side is approached square to the wall, past the leaf.
            const bool leafSide = k == 1 && !d.door.empty() && r.containsXz(past, kRoomInset);
            ends[k] = addNode({p.x, levelY(d.floor), p.y}, r.name, leafSide);
            if (leafSide) link(ends[k], addNode({past.x, levelY(d.floor), past.y}, r.name));
            continue;
        }
        for (std::size_t i = 0; i < layout_->stairs.size(); ++i)
            if (layout_->stairs[i].room == r.name && layout_->stairs[i].floor + 1 == d.floor)
                ends[k] = heads[i];
    }
    if (ends[0] >= 0 && ends[1] >= 0) link(ends[0], ends[1], d.door);
}

// Within a room every two nodes on its floor see each other unless stairs stand between them.
void Walkways::linkWithin(const Room& r) {
    for (int a = 0; a < int(nodes_.size()); ++a)
        for (int b = a + 1; b < int(nodes_.size()); ++b) {
            const Node &na = nodes_[a], &nb = nodes_[b];
            if (na.room != r.name || nb.room != r.name || na.besideLeaf || nb.besideLeaf) continue;
            if (std::abs(na.at.y - r.baseY()) > 0.01f || std::abs(nb.at.y - r.baseY()) > 0.01f) continue;
            if (clear(r, xz(na.at), xz(nb.at))) link(a, b);
        }
}

void Walkways::build(const HouseLayout& layout, House& house) {
    layout_ = &layout;
    nodes_.clear();
    edges_.clear();
    doors_.clear();
    obstacles_.clear();
    addObstacles(house);
    std::vector<int> heads(layout.stairs.size(), -1);
    for (const Room& r : layout.rooms) addRoomNodes(r, heads);
    for (const Doorway& d : layout.doorways) addDoorway(d, heads);
    for (const Room& r : layout.rooms) linkWithin(r);
    for (auto& [name, door] : house.doors) doors_.push_back({name, door.collider, door.animator});
}

std::vector<std::pair<int, float>> Walkways::attach(glm::vec3 p) const {
    std::vector<std::pair<int, float>> out;
    if (const Room* r = layout_->roomAt(p)) {
        for (int i = 0; i < int(nodes_.size()); ++i) {
            const Node& n = nodes_[i];
            if (n.room == r->name && !n.besideLeaf && std::abs(n.at.y - p.y) < kLevelTolerance &&
                clear(*r, xz(p), xz(n.at)))
                out.emplace_back(i, glm::distance(p, n.at));
        }
        // On the stairs themselves: up or down the flight.
        for (const Stairs& s : layout_->stairs) {
            if (s.room != r->name || !insideRect(xz(p), s.min - kStairClear, s.max + kStairClear)) continue;
            for (int i = 0; i < int(nodes_.size()); ++i) {
                const glm::vec2 q = xz(nodes_[i].at);
                if (nodes_[i].room == r->name &&
                    (glm::distance(q, stairFoot(s)) < 1e-3f || glm::distance(q, stairHead(s)) < 1e-3f))
                    out.emplace_back(i, glm::distance(p, nodes_[i].at));
            }
        }
    }
    if (out.empty())  // in a doorway or a wall line: the nodes right beside it
        for (int i = 0; i < int(nodes_.size()); ++i) {
            const Node& n = nodes_[i];
            if (glm::distance(xz(n.at), xz(p)) < 1.5f && std::abs(n.at.y - p.y) < 1.5f)
                out.emplace_back(i, glm::distance(p, n.at));
        }
    return out;
}

std::vector<std::pair<int, float>> Walkways::nodesIn(const Aabb& volume) const {
    constexpr float kReach = 0.3f;  // the player's radius: standing there overlaps the volume
    std::vector<std::pair<int, float>> out;
    for (int i = 0; i < int(nodes_.size()); ++i) {
        const glm::vec3 p = nodes_[i].at;
        if (p.x >= volume.min.x - kReach && p.x <= volume.max.x + kReach && p.z >= volume.min.z - kReach &&
            p.z <= volume.max.z + kReach && p.y >= volume.min.y - 1.5f && p.y <= volume.max.y)
            out.emplace_back(i, 0.0f);
    }
    return out;
}

bool Walkways::plan(glm::vec3 from, glm::vec3 to, std::vector<Waypoint>& out, std::string& error,
                    const Aabb* volume) const {
    out.clear();
    const auto starts = attach(from);
    auto goals = volume ? nodesIn(*volume) : std::vector<std::pair<int, float>>{};
    const bool endsAtNode = !goals.empty();
    if (!endsAtNode) goals = attach(to);
    if (starts.empty()) return (error = "the player stands off the house's walkways"), false;
    if (goals.empty()) return (error = "the target lies off the house's walkways"), false;
    const int n = int(nodes_.size());
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<int> prev(n, -1);
    std::vector<const Edge*> via(n, nullptr);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (auto [i, d] : starts) {
        dist[i] = d;
        open.push({d, i});
    }
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        if (d > dist[i]) continue;
        for (const Edge& e : edges_[i])
            if (d + e.length < dist[e.to]) {
                dist[e.to] = d + e.length;
                prev[e.to] = i;
                via[e.to] = &e;
                open.push({dist[e.to], e.to});
            }
    }
    int best = -1;
    float bestCost = std::numeric_limits<float>::infinity();
    for (auto [i, d] : goals)
        if (dist[i] + d < bestCost) bestCost = dist[i] + d, best = i;
    if (best < 0) return (error = "no walkway leads there"), false;
    for (int i = best; i >= 0; i = prev[i])
        out.push_back({nodes_[i].at, via[i] ? via[i]->door : std::string()});
    std::reverse(out.begin(), out.end());
    if (!endsAtNode) out.push_back({to, {}});
    return true;
}

bool Walkways::doorBlocks(const std::string& door) const {
    for (const DoorRef& d : doors_)
        if (d.name == door) return d.collider && d.collider->live();
    return false;
}

}  // namespace nw::house
