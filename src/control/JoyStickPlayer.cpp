#include "control/JoyStickPlayer.hpp"

#include "engine/GameObject.hpp"

namespace nw {

void JoyStickPlayer::awake() {
    charController = gameObject().getComponent<CharacterController>();
}

void JoyStickPlayer::update() {
    // A stick destroyed to end the chapter means no input, not an error every frame.
    const glm::vec2 axis = Joystick ? Joystick->AxisNormalized() : glm::vec2(0.0f);
    const glm::vec3 velocity =
        transform().forward() * (axis.y * movementSpeed) + transform().right() * (axis.x * movementSpeed);
    charController->simpleMove(velocity);
}

}  // namespace nw
