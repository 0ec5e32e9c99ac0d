/*
 * Measures how far the body really moved across the floor since the last frame and starts or stops
 * the step loop accordingly.
 */
#include "control/Footsteps.hpp"

#include "engine/Transform.hpp"

namespace nw {

void Footsteps::start() {
    last_ = body->transform().position();
}

void Footsteps::lateUpdate() {
    const float dt = deltaTime();
    // Leaving before last_ changes avoids a division by zero and keeps the movement for the next
    // frame.
    if (dt <= 0.0f) return;
    const glm::vec3 now = body->transform().position();
    const glm::vec2 moved{now.x - last_.x, now.z - last_.z};
    last_ = now;
    const bool walking = body->isGrounded() && glm::length(moved) / dt >= kWalkingSpeed;
    stillFor_ = walking ? 0.0f : stillFor_ + dt;
    if (walking && !steps->isPlaying())
        steps->play();
    else if (stillFor_ >= kStopSeconds && steps->isPlaying())
        steps->stop();
}

}  // namespace nw
