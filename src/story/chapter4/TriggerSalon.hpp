#pragma once
// The living-room door slams behind the player and the second hallway light goes out.
#include "story/chapter4/DoorSlamTrigger.hpp"

namespace nw {

class TriggerSalon final : public DoorSlamTrigger {
public:
    Ref<GameObject> light_pasillo2;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        DoorSlamTrigger::references(r);
        r.may("light_pasillo2", light_pasillo2).need("musicSource", musicSource);
    }

protected:
    Slam slam() const override { return {&musicSource, &light_pasillo2, nullptr}; }
};

}  // namespace nw
