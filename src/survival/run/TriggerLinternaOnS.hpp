/*
 * Fixes the shared FlashlightSwitch to true, the opposite of TriggerLinternaOffS.
 */
#pragma once
#include "survival/run/FlashlightSwitch.hpp"

namespace nw {

class TriggerLinternaOnS final : public FlashlightSwitch {
public:
    TriggerLinternaOnS() : FlashlightSwitch(true) {}
};

}  // namespace nw
