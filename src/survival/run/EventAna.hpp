#pragma once
// Whether a resolved event brings a standing Ana: always in Difficult, often in Normal, never when
// exploring.
#include <cstdint>

#include "engine/Random.hpp"

namespace nw {

inline constexpr float kNormalAnaBelow = 0.6f;

bool resolvedEventBringsAna(std::int32_t gameMode, RandomSource& random);

}  // namespace nw
