#include "control/TouchField.hpp"

#include "control/PointerPosition.hpp"
#include "engine/Engine.hpp"

namespace nw {

void TouchField::onPointerDown(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    PointerOld = e.position;
}

void TouchField::onPointerUp(const PointerEvent&) {
    Pressed = false;
}

void TouchField::onDisable() {
    Pressed = false;
    TouchDist = glm::vec2(0.0f);
}

void TouchField::update() {
    if (!Pressed) {
        TouchDist = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 position = PointerPosition(engine().input(), PointerId, PointerOld);
    TouchDist = position - PointerOld;
    PointerOld = position;
}

}  // namespace nw
