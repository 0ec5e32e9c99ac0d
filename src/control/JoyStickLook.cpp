#include "control/JoyStickLook.hpp"

#include "engine/Engine.hpp"

namespace nw {

void JoyStickLook::awake() {
    TouchField = scene().findComponent<nw::TouchField>();
    xAxisClamp = 0.0f;
}

void JoyStickLook::LockCursor() {
    engine().input().setCursorLocked(true);
}

void JoyStickLook::holdPitch(float clamp, float eulerX) {
    xAxisClamp = clamp;
    glm::vec3 e = transform().eulerAngles();
    e.x = eulerX;
    transform().setEulerAngles(e);
}

glm::vec2 JoyStickLook::turn() const {
    const Input& in = engine().input();
    // Distances moved this frame (the pad's finger, the captured mouse) and the stick's rate.
    const glm::vec2 drag = TouchField->TouchDist + in.mouseLook();
    const glm::vec2 stick = glm::vec2(in.axis("LookX"), in.axis("LookY")) * stickPixelsPerFrame;
    glm::vec2 degrees = (drag * kDragSeconds + stick * deltaTime()) * mouseSensitivity;
    if (settings) {
        degrees *= settings->lookSensitivity;
        if (settings->invertLook) degrees.y = -degrees.y;
    }
    return degrees;
}

void JoyStickLook::update() {
    if (!TouchField) return;  // the pad was destroyed to end the chapter: nothing to look with
    const glm::vec2 t = turn();
    const float yaw = t.x;
    float pitch = t.y;
    xAxisClamp += pitch;
    // Hold the sum at the limit rather than letting it grow, so the opposite drag answers at once.
    if (xAxisClamp > kPitchLimitDegrees) {
        holdPitch(kPitchLimitDegrees, 270.0f);  // straight up
        pitch = 0.0f;
    } else if (xAxisClamp < -kPitchLimitDegrees) {
        holdPitch(-kPitchLimitDegrees, 90.0f);  // straight down
        pitch = 0.0f;
    }
    playerBody->transform().rotate(glm::vec3(0, 1, 0), yaw);
    transform().rotate(glm::vec3(-1, 0, 0), pitch);  // the left axis: a positive pitch looks up
}

}  // namespace nw
