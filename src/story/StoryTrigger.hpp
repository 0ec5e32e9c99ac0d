#pragma once
// A story volume that acts when the player walks in while its condition holds, then removes its own
// object. A false condition does nothing and leaves the volume armed for the next entry.
#include "engine/Physics.hpp"

namespace nw {

class StoryTrigger : public Component {
public:
    void onTriggerEnter(Collider& other) override;

protected:
    virtual bool ready() const { return true; }
    virtual void act() = 0;
};

}  // namespace nw
