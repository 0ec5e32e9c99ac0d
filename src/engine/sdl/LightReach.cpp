#include "engine/sdl/LightReach.hpp"

#include <algorithm>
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
    // A region that only grazes a shape (touching a face, or a rounding deep) lights none of it that
    // anyone can see, yet would cost every pixel of the shape one more light.
    constexpr float kGraze = 1e-3f;
    const Aabb r = regionOf(region);
    if (!Aabb{r.min + kGraze, r.max - kGraze}.overlaps(shape)) return false;
    const glm::vec3 nearest = glm::clamp(position, shape.min, shape.max);
    const glm::vec3 d = nearest - position;
    return glm::dot(d, d) < range * range;
}

bool LightReach::inCone(glm::vec3 apex, glm::vec3 direction, float cosHalfAngle, glm::vec3 centre,
                        float radius) {
    const glm::vec3 v = centre - apex;
    const float distance = glm::length(v);
    if (distance <= radius) return true;
    // The sphere's own angular size widens the cone it must fall outside of.
    const float half = std::acos(std::clamp(cosHalfAngle, -1.0f, 1.0f));
    const float spread = std::asin(std::clamp(radius / distance, 0.0f, 1.0f));
    if (half + spread >= 3.14159265f) return true;
    return glm::dot(v, direction) / distance >= std::cos(half + spread);
}

}  // namespace nw
