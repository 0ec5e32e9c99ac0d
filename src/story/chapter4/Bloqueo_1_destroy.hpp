#pragma once
// The barrier that holds the player during the woman's scare: gone 2.5 s after it stands up.
#include "engine/GameObject.hpp"

namespace nw {

class Bloqueo_1_destroy final : public Component {
public:
    static constexpr float kHoldSeconds = 2.5f;

    void update() override {
        timeLeft -= deltaTime();
        if (timeLeft <= 0.0f) destroy(gameObject());
    }

private:
    float timeLeft = kHoldSeconds;
};

}  // namespace nw
