#pragma once
// Walks the player character by the stick's deflection.
#include "control/Joystick.hpp"
#include "engine/Physics.hpp"

namespace nw {

class JoyStickPlayer final : public Component {
public:
    Ref<nw::Joystick> Joystick;               // set by the scene builder
    Ref<CharacterController> charController;  // the character's own, taken on creation
    float movementSpeed = 3.0f;               // units per second at full deflection

    void references(References& r) const override { r.need("Joystick", Joystick); }

    void awake() override;
    // Runs with zero input too, so gravity keeps acting.
    void update() override;
};

}  // namespace nw
