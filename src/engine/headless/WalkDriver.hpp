#pragma once
// How the scenario runner's `walk-to` moves the player: scene content provides a driver that steers
// the player's own controls along the house's walkways. The runner only asks it, frame by frame.
#include <string>

namespace nw {

class Engine;
class GameObject;

class WalkDriver {
public:
    enum class Status { Walking, Arrived, Failed };
    virtual ~WalkDriver() = default;
    // Plan a walk to target; false (with a reason) when no way is known.
    virtual bool begin(Engine& engine, GameObject& target, std::string& error) = 0;
    // Called before every frame of the walk: feed input for the coming frame.
    virtual Status step(Engine& engine, std::string& error) = 0;
    // Release every control the walk held.
    virtual void end(Engine& engine) = 0;
};

}  // namespace nw
