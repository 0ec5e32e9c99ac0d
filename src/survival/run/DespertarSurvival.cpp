/*
 * Holds the fixed timings and the two texts that the inherited wake-up sequence runs on.
 */
#include "survival/run/DespertarSurvival.hpp"

namespace nw {

const WakeUpScript DespertarSurvival::kScript{
    11.3f, 8.3f, 5.3f, false, TextId::NotAgain, TextId::HaveToGetOut, false};

}  // namespace nw
