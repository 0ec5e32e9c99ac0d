/*
 * Fixes the shared FlashlightSwitch to false, the opposite of TriggerLinternaOnS.
 */
#pragma once
#include "survival/run/FlashlightSwitch.hpp"

namespace nw {

class TriggerLinternaOffS final : public FlashlightSwitch {
public:
    TriggerLinternaOffS() : FlashlightSwitch(false) {}
};

}  // namespace nw
