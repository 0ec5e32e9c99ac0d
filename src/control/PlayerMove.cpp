#include "control/PlayerMove.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

void PlayerMove::awake() {
    charController = gameObject().getComponent<CharacterController>();
}

void PlayerMove::update() {
    const Input& input = engine().input();
    const float h = input.axis(horizontalInputName);
    const float v = input.axis(verticalInputName);
    const glm::vec3 velocity =
        transform().forward() * (v * movementSpeed) + transform().right() * (h * movementSpeed);
    charController->simpleMove(velocity);
}

}  // namespace nw
