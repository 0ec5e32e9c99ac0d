#pragma once
// Walks the player along the house's walkways by touching the on-screen stick, as a player would:
// a finger down on the stick's centre, then moved toward the next waypoint relative to the way the
// player faces, through the real character controller. It opens nothing: a closed door stops it,
// and a walk that makes no headway for a while fails, saying where and why.
#include <vector>

#include "content/house/Walkways.hpp"
#include "control/Joystick.hpp"
#include "engine/Input.hpp"
#include "engine/headless/WalkDriver.hpp"

namespace nw {

class HouseWalkDriver final : public WalkDriver {
public:
    static constexpr int kFinger = 9;             // a finger id no script uses for itself
    static constexpr float kArriveMeters = 0.6f;  // next to a target without a volume
    static constexpr float kBesideMeters = 0.5f;  // from a solid target's box: the player against it
    static constexpr float kWaypointMeters = 0.3f;
    static constexpr float kStuckSeconds = 2.5f;  // no headway for this long ends the walk
    static constexpr float kHeadwayMeters = 0.05f;

    bool begin(Engine& engine, GameObject& target, std::string& error) override;
    Status step(Engine& engine, std::string& error) override;
    void end(Engine& engine) override;

private:
    bool arrived() const;
    std::string stuckReason() const;
    bool makingHeadway(float dt, float dist);
    void steer(Engine& engine, glm::vec2 toward);
    void touch(Engine& engine, InputEvent::Kind kind, glm::vec2 at);

    Ref<GameObject> player_, target_;
    Ref<Joystick> stick_;
    Ref<Collider> volume_;  // the target's trigger volume, if it has one
    Ref<Collider> solid_;   // else its solid box, if it has one
    Ref<house::Walkways> walkways_;
    std::vector<house::Walkways::Waypoint> path_;
    std::size_t next_ = 0;
    bool fingerDown_ = false;
    int framesHeld_ = 0;
    glm::vec2 fingerAt_{0.0f};
    float best_ = 0.0f, sinceHeadway_ = 0.0f;
};

}  // namespace nw
