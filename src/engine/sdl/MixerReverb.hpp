#pragma once
// A small room echo over the whole mix: four feedback delays a side, as a stone cellar rings. It runs
// on the mixer's thread; the game's thread only sets how wet it is, and the level glides there so a
// change never clicks.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace nw {

class MixerReverb final {
public:
    explicit MixerReverb(int sampleRate);

    void setWet(float wet) { target_.store(wet, std::memory_order_relaxed); }
    // Interleaved 16-bit stereo, in place.
    void process(std::int16_t* stereo, int frames);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
    };
    static constexpr int kCombs = 4;
    std::array<std::array<Comb, kCombs>, 2> combs_;  // per ear
    std::atomic<float> target_{0.0f};
    float wet_ = 0.0f;
    bool silent_ = true;  // the delay lines hold nothing
};

}  // namespace nw
