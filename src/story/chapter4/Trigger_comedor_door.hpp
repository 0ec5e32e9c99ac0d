#pragma once
// The dining-room door swings shut without a sound, and a barrier stands up.
#include "story/chapter4/DoorSlamTrigger.hpp"

namespace nw {

class Trigger_comedor_door final : public DoorSlamTrigger {
public:
    Ref<GameObject> bloqueo;

    void references(References& r) const override {
        DoorSlamTrigger::references(r);
        r.need("bloqueo", bloqueo);
    }

protected:
    Slam slam() const override { return {nullptr, nullptr, &bloqueo}; }
};

}  // namespace nw
