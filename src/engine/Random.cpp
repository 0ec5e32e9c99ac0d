/*
 * Turns raw draws into floats from 0 to 1 and integers in a half-open range; an empty or reversed
 * range gives its lower end without using up a draw.
 */
#include "engine/Random.hpp"

#include <algorithm>

namespace nw {

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const int span = maxExclusive - minInclusive;
    const int pick = static_cast<int>(value() * static_cast<float>(span));
    // value() can be exactly 1: for range(0, 6) pick is then 6 and is held to 5.
    return minInclusive + std::min(pick, span - 1);
}

float SeededRandom::value() {
    // 2^24 + 1 evenly spaced values, 0 and 1 included, all exact in a float.
    constexpr std::uint64_t steps = 1u << 24;
    return static_cast<float>(gen_() % (steps + 1)) / static_cast<float>(steps);
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(gen_);
}

}  // namespace nw
