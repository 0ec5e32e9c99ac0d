#pragma once
// Stands in for a fading message in component tests: once its object is active it lives for a while,
// then destroys its object, as the pill messages do.
#include "engine/GameObject.hpp"

namespace nw::test {

class MessageStandIn final : public Component {
public:
    float timeLeft = 9.0f;
    void update() override {
        timeLeft -= deltaTime();
        if (timeLeft < 0.0f) destroy(gameObject());
    }
};

}  // namespace nw::test
