#include "control/PlayerMove.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

void PlayerMove::awake() {
    if (!charController) charController = gameObject().getComponent<CharacterController>();
}

void PlayerMove::update() {
    if (block && block->activeInHierarchy()) return;
    const Input& input = engine().input();
    glm::vec2 axes(input.axis(horizontalInputName), input.axis(verticalInputName));
    // Two keys at once walk diagonally at the same speed as one key straight.
    if (glm::length(axes) > 1.0f) axes = glm::normalize(axes);
    const float h = axes.x;
    const float v = axes.y;
    // The character's own facing: the mover may sit on the on-screen stick, so that switching the
    // stick off switches the keyboard off with it.
    const Transform& body = charController->transform();
    const glm::vec3 velocity = body.forward() * (v * movementSpeed) + body.right() * (h * movementSpeed);
    charController->simpleMove(velocity);
}

}  // namespace nw
