#pragma once
#include "survival/run/RoomLightSwitch.hpp"

namespace nw {

// A room's off-volume: the light goes off as the player leaves.
class LightBanioOff final : public RoomLightSwitch {
public:
    Ref<GameObject> trigger_banio_on;

    LightBanioOff() : RoomLightSwitch(false) {}
    void references(References& r) const override {
        r.need("light_banio", light_banio)
            .need("trigger_banio_on", trigger_banio_on)
            .need("musicSource", musicSource);
    }

protected:
    GameObject& other() const override { return *trigger_banio_on; }
};

}  // namespace nw
