#pragma once
// The timers that run on their object's frames and act at the times they name: chapter endings, the
// glass being drunk, the telephone's afterthought, the story's loading screen. The clock advances
// first, then the member looks at it. Members count up or down as their times are written.
#include "engine/Component.hpp"

namespace nw {

// Seconds since the object became active, from 0.
class ElapsedTimer : public Component {
public:
    float contador = 0.0f;

    void update() final {
        contador += deltaTime();
        onTime();
    }

protected:
    virtual void onTime() = 0;
};

// Seconds left, from the member's start value.
class CountdownTimer : public Component {
public:
    float timeLeft;

    void update() final {
        timeLeft -= deltaTime();
        onTime();
    }

protected:
    explicit CountdownTimer(float seconds) : timeLeft(seconds) {}
    virtual void onTime() = 0;
};

}  // namespace nw
