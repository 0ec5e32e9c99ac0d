#pragma once
// Turns the body left and right and tilts the camera up and down by the look pad's drag.
#include "control/TouchField.hpp"
#include "engine/GameObject.hpp"

namespace nw {

class JoyStickLook final : public Component {
public:
    static constexpr float kPitchLimitDegrees = 90.0f;

    float mouseSensitivity = 10.0f;  // degrees per pixel per second
    Ref<nw::TouchField> TouchField;  // the scene's look pad, found on creation
    Ref<GameObject> playerBody;      // turns with the yaw, so walking follows the view
    float xAxisClamp = 0.0f;         // accumulated pitch in degrees
    // A gamepad's right stick ("LookX", "LookY") at full tilt counts as a drag of this many pixels a
    // frame; with the stick at rest the look is the pad's alone.
    float stickPixelsPerFrame = 12.0f;

    void references(References& r) const override { r.need("playerBody", playerBody); }

    void awake() override;
    void update() override;
    void LockCursor();

private:
    void holdPitch(float clamp, float eulerX);
    glm::vec2 drag() const;
};

}  // namespace nw
