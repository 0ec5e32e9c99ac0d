#pragma once
// One random source per run. Seeded, so a scenario replays exactly; replaceable, so tests can feed
// exact values at a draw's boundary.
#include <cstdint>
#include <random>

namespace nw {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float value() = 0;  // 0 to 1, both ends possible
    virtual float range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * value(); }
    virtual int range(int minInclusive, int maxExclusive);  // an integer in [min, max)
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
    float value() override;
    int range(int minInclusive, int maxExclusive) override;

private:
    std::mt19937_64 gen_;
};

}  // namespace nw
