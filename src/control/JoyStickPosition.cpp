/*
 * Hides the stick's object at start and, in each update where button 0 reads down, shows it and
 * moves it to the pointer. A RectTransform takes the position in pixels; another object takes the
 * same numbers as world coordinates with z at 0.
 */
#include "control/JoyStickPosition.hpp"

#include <cstdio>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Ui.hpp"

namespace nw {

namespace {
std::string format(glm::vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", v.x, v.y);
    return buf;
}
std::string format(glm::vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return buf;
}
}  // namespace

void JoyStickPosition::start() {
    joystick->setActive(false);
}

void JoyStickPosition::update() {
    Input& input = engine().input();
    if (!input.mouseButtonDown(0)) return;
    touchPosition = input.mousePosition();
    engine().log().write("Pressed");
    joystick->setActive(true);
    glm::vec3 placed(touchPosition, 0.0f);
    // An on-screen stick is placed in screen pixels; anything else in the world.
    if (auto* rt = joystick->getComponent<RectTransform>()) {
        rt->setPosition(touchPosition);
        // Read back after the move, so the second log line shows where the element ended up, not
        // merely what was asked.
        placed = glm::vec3(rt->position(), 0.0f);
    } else {
        joystick->transform().setPosition(placed);
        placed = joystick->transform().position();
    }
    engine().log().write(format(touchPosition));
    engine().log().write(format(placed));
}

}  // namespace nw
