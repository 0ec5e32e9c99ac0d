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

glm::vec2 JoyStickLook::drag() const {
    const Input& in = engine().input();
    return TouchField->TouchDist + glm::vec2(in.axis("LookX"), in.axis("LookY")) * stickPixelsPerFrame;
}

void JoyStickLook::update() {
    if (!TouchField) return;  // the pad was destroyed to end the chapter: nothing to look with
    const glm::vec2 d = drag();
    const float yaw = d.x * mouseSensitivity * deltaTime();
    float pitch = d.y * mouseSensitivity * deltaTime();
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
