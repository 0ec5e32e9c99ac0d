#pragma once
// How often the house interrupts a run, and how long the player has to answer it: Normal is the
// gentler difficulty, every other mode (in practice Difficult) the harsher one.
#include <cstdint>

namespace nw {

inline float eventIntervalSeconds(std::int32_t gameMode) {
    constexpr float kSeconds[2] = {80.0f, 130.0f};
    return kSeconds[gameMode == 1 ? 1 : 0];
}

inline float eventDeadlineSeconds(std::int32_t gameMode) {
    constexpr float kSeconds[2] = {30.0f, 60.0f};
    return kSeconds[gameMode == 1 ? 1 : 0];
}

}  // namespace nw
