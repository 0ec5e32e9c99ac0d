#pragma once
// Puts the stick wherever the screen is first pressed.
#include <glm/glm.hpp>

#include "engine/GameObject.hpp"

namespace nw {

class JoyStickPosition final : public Component {
public:
    Ref<GameObject> joystick;  // the stick's object, hidden until the first press
    glm::vec2 touchPosition{0.0f};

    void references(References& r) const override { r.need("joystick", joystick); }

    void start() override;
    void update() override;
};

}  // namespace nw
