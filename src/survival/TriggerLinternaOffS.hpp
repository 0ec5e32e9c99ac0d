/*
 * Sets the shared FlashlightSwitch to false; TriggerLinternaOnS is its counterpart.
 */
#pragma once
#include "survival/FlashlightSwitch.hpp"

namespace nw {

class TriggerLinternaOffS final : public FlashlightSwitch {
public:
    TriggerLinternaOffS() : FlashlightSwitch(false) {}
};

}  // namespace nw
