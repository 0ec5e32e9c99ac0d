/*
 * Turns a held pointer into a deflection vector. A press stores the pointer's id and position,
 * update() measures that pointer against the background's centre while Pressed is set, and
 * release() zeroes everything for both a lifted finger and a disabled stick.
 */
#include "control/Joystick.hpp"

#include "control/PointerPosition.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

glm::vec2 Joystick::AxisNormalized() const {
    const float m = glm::length(InputVector);
    // Beyond a quarter of the radius only the direction counts. Below that the output ramps up
    // four times as fast as the deflection: 0.1 gives 0.4, and 0.25 gives 1, so there is no jump
    // at the limit.
    if (m > kFullTilt) return InputVector / m;
    if (m < kDeadZone) return glm::vec2(0.0f);
    return InputVector * (1.0f / kFullTilt);
}

void Joystick::start() {
    if (!Handle && !gameObject().children().empty())
        Handle = gameObject().children().front()->getComponent<RectTransform>();
    Background = gameObject().getComponent<RectTransform>();
    // update() measures from position(), which has to be the middle of the stick.
    Background->pivot = glm::vec2(0.5f);
    Pressed = false;
}

void Joystick::onPointerDown(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    lastPointer_ = e.position;
    if (musicSource) musicSource->play();
}

void Joystick::onPointerUp(const PointerEvent&) {
    release();
}

void Joystick::release() {
    if (musicSource) musicSource->stop();
    Pressed = false;
    InputVector = glm::vec2(0.0f);
    if (Handle) Handle->anchoredPosition = glm::vec2(0.0f);
}

void Joystick::update() {
    if (!Pressed) return;
    lastPointer_ = PointerPosition(engine().input(), PointerId, lastPointer_);
    const glm::vec2 direction = lastPointer_ - Background->position();
    // Screen pixels for the finger, canvas units for the knob: the same fraction of the stick either way.
    const float radius = Background->screenRect().width * 0.5f;
    const float length = glm::length(direction);
    if (length > radius)
        InputVector = direction / length;
    else
        InputVector = radius > 0.0f ? direction / radius : glm::vec2(0.0f);
    if (Handle) Handle->anchoredPosition = InputVector * Background->rect().width * 0.5f * HandleRange;
}

}  // namespace nw
