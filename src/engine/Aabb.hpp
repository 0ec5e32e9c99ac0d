#pragma once
// An axis-aligned box in world space: physics bounds, and the region a light may reach.
#include <glm/glm.hpp>

namespace nw {

struct Aabb {
    glm::vec3 min{0.0f}, max{0.0f};
    bool overlaps(const Aabb& o) const {
        return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y && min.z < o.max.z &&
               max.z > o.min.z;
    }
    bool contains(glm::vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    // No volume (the default box): nothing is strictly inside it.
    bool empty() const { return !(min.x < max.x && min.y < max.y && min.z < max.z); }
};

}  // namespace nw
