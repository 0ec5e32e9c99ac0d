#pragma once
// A volume on a path that switches the living-room light each time the player passes.
#include "interaction/LightSwitch.hpp"

namespace nw {

class LightSwitchTrigger : public LightSwitch {
public:
    Ref<GameObject> lightsalon;
    void references(References& r) const override {
        LightSwitch::references(r);
        r.need("lightsalon", lightsalon);
    }

protected:
    using LightSwitch::LightSwitch;
    GameObject& light() const override { return *lightsalon; }
};

}  // namespace nw
