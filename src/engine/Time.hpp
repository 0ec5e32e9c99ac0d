#pragma once
// Game time: the sum of frame times. Nothing in the game reads the wall clock.

namespace nw {

class Time final {
public:
    float deltaTime() const { return deltaTime_; }
    double time() const { return time_; }
    unsigned long frameCount() const { return frame_; }
    void advance(float dt) {
        deltaTime_ = dt;
        time_ += dt;
        ++frame_;
    }

private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    unsigned long frame_ = 0;
};

}  // namespace nw
