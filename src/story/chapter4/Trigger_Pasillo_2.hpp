#pragma once
// A door of the second hallway slams behind the player.
#include "story/chapter4/DoorSlamTrigger.hpp"

namespace nw {

class Trigger_Pasillo_2 final : public DoorSlamTrigger {
public:
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        DoorSlamTrigger::references(r);
        r.need("musicSource", musicSource);
    }

protected:
    Slam slam() const override { return {&musicSource, nullptr, nullptr}; }
};

}  // namespace nw
