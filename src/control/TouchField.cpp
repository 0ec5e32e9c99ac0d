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
    // After frames this pad did not see (the game was paused), the finger's wander in the meantime
    // is no drag: the view would jump.
    const unsigned long frame = engine().time().frameCount();
    const bool missedFrames = seenFrame_ != 0 && frame > seenFrame_ + 1;
    seenFrame_ = frame;
    if (!Pressed) {
        TouchDist = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 position = PointerPosition(engine().input(), PointerId, PointerOld);
    TouchDist = missedFrames ? glm::vec2(0.0f) : position - PointerOld;
    PointerOld = position;
}

}  // namespace nw
