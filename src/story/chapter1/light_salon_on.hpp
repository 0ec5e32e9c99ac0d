#pragma once
#include "story/chapter1/LightSwitchTrigger.hpp"

namespace nw {

// Puts the living-room light on when it is out.
class light_salon_on final : public LightSwitchTrigger {
public:
    light_salon_on() : LightSwitchTrigger(true) {}
};

}  // namespace nw
