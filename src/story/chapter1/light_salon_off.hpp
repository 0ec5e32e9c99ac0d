#pragma once
#include "story/chapter1/LightSwitchTrigger.hpp"

namespace nw {

// Puts the living-room light out when it is on.
class light_salon_off final : public LightSwitchTrigger {
public:
    light_salon_off() : LightSwitchTrigger(false) {}
};

}  // namespace nw
