#pragma once
// The stairs door slams behind the player and the living-room light goes out.
#include "story/chapter4/DoorSlamTrigger.hpp"

namespace nw {

class TriggerEscalerasPuerta final : public DoorSlamTrigger {
public:
    Ref<GameObject> light_salon;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        DoorSlamTrigger::references(r);
        r.may("light_salon", light_salon).need("musicSource", musicSource);
    }

protected:
    Slam slam() const override { return {&musicSource, &light_salon, nullptr}; }
};

}  // namespace nw
