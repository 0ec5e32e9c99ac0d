#pragma once
// Game time: the sum of frame times. Nothing in the game reads the wall clock.

namespace nw {

class Time final {
public:
    float deltaTime() const { return deltaTime_; }  // 0 while the game is paused
    double time() const { return time_; }           // stands still while the game is paused
    // The frame's real length, paused or not: for what animates the pause screens themselves.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    unsigned long frameCount() const { return frame_; }
    void advance(float dt, bool paused = false) {
        unscaledDeltaTime_ = dt;
        deltaTime_ = paused ? 0.0f : dt;
        time_ += deltaTime_;
        ++frame_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    unsigned long frame_ = 0;
};

}  // namespace nw
