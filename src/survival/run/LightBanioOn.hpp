#pragma once
#include "survival/run/RoomLightSwitch.hpp"

namespace nw {

// A room's on-volume: the light comes on as the player comes in.
class LightBanioOn final : public RoomLightSwitch {
public:
    Ref<GameObject> trigger_banio_off;

    LightBanioOn() : RoomLightSwitch(true) {}
    void references(References& r) const override {
        r.need("light_banio", light_banio)
            .need("trigger_banio_off", trigger_banio_off)
            .need("musicSource", musicSource);
    }

protected:
    GameObject& other() const override { return *trigger_banio_off; }
};

}  // namespace nw
