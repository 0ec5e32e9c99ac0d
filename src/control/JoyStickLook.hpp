#pragma once
// Turns the body left and right and tilts the camera up and down by the look pad's drag.
// A drag is already a distance per frame, so it turns by pixels x sensitivity x 1/60 s: the same
// gesture turns the view by the same angle at any frame rate, exactly as much as at 60 frames per
// second. A gamepad's right stick is a rate, so it keeps the frame time.
#include "control/TouchField.hpp"
#include "engine/GameObject.hpp"
#include "persistence/PlayerSettings.hpp"

namespace nw {

class JoyStickLook final : public Component {
public:
    static constexpr float kPitchLimitDegrees = 90.0f;

    static constexpr float kDragSeconds = 1.0f / 60.0f;  // the frame a drag's pixels are counted over

    float mouseSensitivity = 10.0f;  // degrees per pixel per second
    Ref<nw::TouchField> TouchField;  // the scene's look pad, found on creation
    Ref<GameObject> playerBody;      // turns with the yaw, so walking follows the view
    float xAxisClamp = 0.0f;         // accumulated pitch in degrees
    // A gamepad's right stick ("LookX", "LookY") at full tilt counts as a drag of this many pixels a
    // frame; with the stick at rest the look is the pad's alone.
    float stickPixelsPerFrame = 12.0f;
    // The player's sensitivity and vertical inversion (optional: without them the game's own feel).
    const PlayerSettings* settings = nullptr;

    void references(References& r) const override { r.need("playerBody", playerBody); }

    void awake() override;
    void update() override;
    void LockCursor();

private:
    void holdPitch(float clamp, float eulerX);
    glm::vec2 turn() const;  // this frame's (yaw, pitch) in degrees
};

}  // namespace nw
