#pragma once
// The run clock: seconds since the run began. Nothing stops it: dying, the defeat screen and a
// continue all count, and it runs on behind the victory screen, which took its value once.
#include "engine/Component.hpp"

namespace nw {

class Timer final : public Component {
public:
    float gameTimer = 0.0f;

    void update() override { gameTimer += deltaTime(); }
    float GetTimer() const { return gameTimer; }
};

}  // namespace nw
