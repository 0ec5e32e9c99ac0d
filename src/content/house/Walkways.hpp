#pragma once
// The house's walkways: a graph of room centres, both sides of every doorway, stair ends and the
// corners around each flight of stairs and each piece of furniture, derived from the floor plan and
// the furniture's solid boxes. It carries no behaviour; the
// walk driver asks it for a way from the player to a target.
#include <string>
#include <vector>

#include "content/house/HouseLayout.hpp"
#include "engine/Animator.hpp"
#include "engine/Physics.hpp"

namespace nw {

class House;

namespace house {

class Walkways final : public Component {
public:
    struct Node {
        glm::vec3 at{0.0f};  // feet position
        std::string room;
        // The doorway node on the side a door swings into: reached only from its own node beyond the
        // open leaf, so no way runs along the wall into the leaf.
        bool besideLeaf = false;
    };
    struct Edge {
        int to = 0;
        float length = 0.0f;
        std::string door;  // the door this edge passes through, if any
    };
    struct Waypoint {
        glm::vec3 at{0.0f};
        std::string door;  // the door passed on the way to this waypoint
    };
    struct DoorRef {
        std::string name;
        Ref<BoxCollider> collider;
        Ref<Animator> animator;
    };

    // (Re)builds the graph from the plan and the house's doors and furniture.
    void build(const HouseLayout& layout, House& house);

    // The way from `from` to `to` (feet positions), ending at `to`; false with a reason when none.
    // With `volume`, the way ends at a walkway node inside it when there is one, so the last leg never
    // runs along a wall toward a doorway's centre line.
    bool plan(glm::vec3 from, glm::vec3 to, std::vector<Waypoint>& out, std::string& error,
              const Aabb* volume = nullptr) const;
    // True while the named door's solid box is live (the door is in the way).
    bool doorBlocks(const std::string& door) const;
    // Where a room's spot stands: its centre, or beside the stairs when they fill the centre.
    static glm::vec2 spotOf(const HouseLayout& layout, const Room& room);

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<std::vector<Edge>>& edges() const { return edges_; }
    const HouseLayout* layout() const { return layout_; }

private:
    void addRoomNodes(const Room& r, std::vector<int>& heads);
    void addDoorway(const Doorway& d, const std::vector<int>& heads);
    void linkWithin(const Room& r);
    int addNode(glm::vec3 at, const std::string& room, bool besideLeaf = false);
    void link(int a, int b, const std::string& door = {});
    // A footprint the walks keep out of, grown by the player's radius: furniture, an open door's leaf.
    struct Obstacle {
        std::string room;
        glm::vec2 min{0.0f}, max{0.0f};
    };
    void addObstacles(const House& house);
    bool clear(const Room& room, glm::vec2 a, glm::vec2 b) const;  // no stairs or furniture in between
    bool walkable(const Room& room, glm::vec2 p) const;            // outside every footprint
    std::vector<std::pair<int, float>> attach(glm::vec3 p) const;  // nodes a free point can walk to
    std::vector<std::pair<int, float>> nodesIn(const Aabb& volume) const;

    const HouseLayout* layout_ = nullptr;
    std::vector<Node> nodes_;
    std::vector<std::vector<Edge>> edges_;
    std::vector<DoorRef> doors_;
    std::vector<Obstacle> obstacles_;
};

}  // namespace house
}  // namespace nw
