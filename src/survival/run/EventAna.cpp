/*
 * Mode 2 always answers yes and mode 1 draws, with 0.59 a yes and 0.6 a no. Other modes answer no
 * without drawing.
 */
#include "survival/run/EventAna.hpp"

namespace nw {

bool resolvedEventBringsAna(std::int32_t gameMode, RandomSource& random) {
    if (gameMode == 2) return true;
    if (gameMode == 1) return random.value() < kNormalAnaBelow;
    return false;
}

}  // namespace nw
