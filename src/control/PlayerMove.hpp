#pragma once
// Walks the player character by two named input axes (keyboard or gamepad) instead of the stick.
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class PlayerMove final : public Component {
public:
    std::string horizontalInputName = "Horizontal";
    std::string verticalInputName = "Vertical";
    float movementSpeed = 3.0f;
    Ref<CharacterController> charController;  // taken on creation from this object, unless the scene set it
    // Optional: while this object (the on-screen movement block) is up, the axes walk no one.
    Ref<GameObject> block;

    void references(References& r) const override {
        r.may("charController", charController).may("block", block);
    }

    void awake() override;
    void update() override;
};

}  // namespace nw
