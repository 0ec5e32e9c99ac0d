// The cellar's echo: a click leaves a ringing tail only while the reverb is wet, and the tail dies away
// rather than building up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sdl/MixerReverb.hpp"

namespace nw {
namespace {

// A click at the start of one second of stereo, then what the reverb makes of it, in loudness per
// tenth of a second (both ears summed).
std::vector<double> tailOf(float wet) {
    MixerReverb reverb(44100);
    reverb.setWet(wet);
    std::vector<std::int16_t> warmUp(2 * 8192, 0);  // lets the level glide to where it was set
    reverb.process(warmUp.data(), 8192);
    std::vector<std::int16_t> pcm(2 * 44100, 0);
    for (int f = 0; f < 64; ++f) pcm[2 * f] = pcm[2 * f + 1] = 20000;
    reverb.process(pcm.data(), 44100);
    std::vector<double> tenths(10, 0.0);
    for (int f = 64; f < 44100; ++f)
        tenths[f / 4410] += std::abs(double(pcm[2 * f])) + std::abs(double(pcm[2 * f + 1]));
    return tenths;
}

TEST(MixerReverb, ADryMixIsLeftAsItIs) {
    for (double t : tailOf(0.0f)) EXPECT_EQ(t, 0.0);
}

TEST(MixerReverb, LeavingTheCellarLeavesNoOldEchoForTheNextOne) {
    MixerReverb reverb(44100);
    reverb.setWet(0.4f);
    std::vector<std::int16_t> pcm(2 * 8192, 0);
    reverb.process(pcm.data(), 8192);
    for (int f = 0; f < 64; ++f) pcm[2 * f] = pcm[2 * f + 1] = 20000;
    reverb.process(pcm.data(), 64);  // a click, its echo still in the lines
    reverb.setWet(0.0f);
    std::vector<std::int16_t> quiet(2 * 8192, 0);
    reverb.process(quiet.data(), 8192);  // glides dry
    reverb.process(quiet.data(), 8192);
    reverb.setWet(0.4f);
    std::fill(quiet.begin(), quiet.end(), std::int16_t{0});
    reverb.process(quiet.data(), 8192);
    for (std::int16_t s : quiet) ASSERT_EQ(s, 0) << "an echo of a click long gone";
}

TEST(MixerReverb, AWetMixRingsAfterAClickAndDiesAway) {
    const std::vector<double> tail = tailOf(0.4f);
    EXPECT_GT(tail[0], 1e5) << "an echo right after the click";
    for (std::size_t i = 1; i < tail.size(); ++i) EXPECT_LE(tail[i], tail[i - 1]) << "tenth " << i;
    EXPECT_LT(tail[9], tail[0] * 0.01) << "gone within a second";
}

}  // namespace
}  // namespace nw
