#pragma once
// The player's own steps: the step loop plays while the character walks on the floor, whatever walks
// it (the stick, the keys, a gamepad), and stops when it stands still, is held against a wall or falls.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class Footsteps final : public Component {
public:
    Ref<CharacterController> body;  // the walking character
    Ref<AudioSource> steps;         // a loop of steps

    // Slower than this (metres a second) is standing, or sliding along a wall.
    static constexpr float kWalkingSpeed = 0.5f;
    // A step stops this long after walking did: a frame without a move does not chop the loop.
    static constexpr float kStopSeconds = 0.15f;

    void references(References& r) const override { r.need("body", body).need("steps", steps); }
    void start() override;
    void lateUpdate() override;

private:
    glm::vec3 last_{0.0f};
    float stillFor_ = 0.0f;
};

}  // namespace nw
