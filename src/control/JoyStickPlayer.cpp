#include "control/JoyStickPlayer.hpp"

#include "engine/GameObject.hpp"

namespace nw {

void JoyStickPlayer::awake() {
    charController = gameObject().getComponent<CharacterController>();
}

void JoyStickPlayer::update() {
    const glm::vec2 axis = Joystick->AxisNormalized();
    const glm::vec3 velocity =
        transform().forward() * (axis.y * movementSpeed) + transform().right() * (axis.x * movementSpeed);
    charController->simpleMove(velocity);
}

}  // namespace nw
