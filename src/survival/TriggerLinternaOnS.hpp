/*
 * Sets the shared FlashlightSwitch to true; TriggerLinternaOffS is its counterpart.
 */
#pragma once
#include "survival/FlashlightSwitch.hpp"

namespace nw {

class TriggerLinternaOnS final : public FlashlightSwitch {
public:
    TriggerLinternaOnS() : FlashlightSwitch(true) {}
};

}  // namespace nw
