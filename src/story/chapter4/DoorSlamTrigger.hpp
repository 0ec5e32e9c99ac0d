#pragma once
// A volume that slams a door behind the player: "close" on the door, then what the member's row of the
// table asks for, in this order: its sound, the light it removes, the barrier it raises.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class DoorSlamTrigger : public StoryTrigger {
public:
    Ref<GameObject> door;
    Ref<Animator> _animator;

    void references(References& r) const override { r.need("door", door); }
    void awake() override { _animator = door->getComponent<Animator>(); }

protected:
    // A member's row: the fields it names, or none.
    struct Slam {
        const Ref<AudioSource>* sound = nullptr;
        const Ref<GameObject>* light = nullptr;
        const Ref<GameObject>* barrier = nullptr;
    };
    virtual Slam slam() const = 0;
    void act() override;
};

}  // namespace nw
