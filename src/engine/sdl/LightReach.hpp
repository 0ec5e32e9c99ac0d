#pragma once
// Which lights can touch a shape: within range of the shape's box, and allowed into it by the light's
// region. A light that cannot is not bound for the shape, so it costs that shape's pixels nothing.
#include <glm/glm.hpp>

#include "engine/Aabb.hpp"

namespace nw {

class LightReach final {
public:
    // The world box around a unit shape (anything inside the cube of side 1 at the origin) placed by model.
    static Aabb boundsOf(const glm::mat4& model);
    // The box a light's pixels are tested against; an empty region stands for everywhere.
    static Aabb regionOf(const Aabb& region);
    static bool reaches(glm::vec3 position, float range, const Aabb& region, const Aabb& shape);
    // Whether a sphere touches a spot light's cone (apex, unit direction, cosine of the half angle). A
    // flashlight reaches as far behind the player as in front: the cone keeps those shapes unlit for free.
    static bool inCone(glm::vec3 apex, glm::vec3 direction, float cosHalfAngle, glm::vec3 centre,
                       float radius);
};

}  // namespace nw
