#include "engine/sdl/LightReach.hpp"

#include <cmath>

namespace nw {

Aabb LightReach::boundsOf(const glm::mat4& model) {
    const glm::vec3 centre(model[3]);
    const glm::vec3 half = 0.5f * (glm::abs(glm::vec3(model[0])) + glm::abs(glm::vec3(model[1])) +
                                   glm::abs(glm::vec3(model[2])));
    return {centre - half, centre + half};
}

Aabb LightReach::regionOf(const Aabb& region) {
    constexpr float kFar = 1e20f;  // far beyond any camera's far clip, still a finite float in a shader
    return region.empty() ? Aabb{glm::vec3(-kFar), glm::vec3(kFar)} : region;
}

bool LightReach::reaches(glm::vec3 position, float range, const Aabb& region, const Aabb& shape) {
    if (!regionOf(region).overlaps(shape)) return false;
    const glm::vec3 nearest = glm::clamp(position, shape.min, shape.max);
    const glm::vec3 d = nearest - position;
    return glm::dot(d, d) < range * range;
}

}  // namespace nw
