// The mip chain made on the CPU: every level half the one above down to 1 pixel, each pixel the
// average of the block of the picture it covers, x and y not mixed up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sdl/SurfaceTextures.hpp"

namespace nw {
namespace {

// Feeds square RGBA pictures to halvedLevels and checks the smaller levels it returns, from half
// size down to one pixel. The first test checks level counts and byte sizes, the second exact
// values on patterns that can be worked out by hand, the third compares noise with means computed
// straight from the full picture. The full-size picture itself is not among the returned levels,
// so index 0 is already half size.
TEST(SurfaceTexturesTest, EachLevelHalvesTheOneAboveDownToOnePixel) {
    // Size 8 gives sides 4, 2 and 1, so 64, 16 and 4 bytes; size 1 has nothing left to halve.
    const std::vector<std::pair<int, std::vector<std::size_t>>> cases = {
        {1, {}},
        {2, {4}},
        {8, {64, 16, 4}},
        {128, {64 * 64 * 4, 32 * 32 * 4, 16 * 16 * 4, 8 * 8 * 4, 4 * 4 * 4, 2 * 2 * 4, 4}}};
    for (const auto& [size, bytes] : cases) {
        SCOPED_TRACE(size);
        const std::vector<unsigned char> picture(static_cast<std::size_t>(size * size * 4), 200);
        const auto levels = halvedLevels(size, picture.data());
        ASSERT_EQ(levels.size(), bytes.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].size(), bytes[i]);
            for (unsigned char v : levels[i]) ASSERT_EQ(v, 200);  // a flat picture stays flat
        }
    }
}

TEST(SurfaceTexturesTest, LevelsAverageAcrossAndDownSeparately) {
    // Red grows along x, green down y, blue is a checkerboard, alpha opaque.
    constexpr int kSize = 8;
    std::vector<unsigned char> picture(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            unsigned char* p = &picture[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = static_cast<unsigned char>(16 * x);
            p[1] = static_cast<unsigned char>(16 * y);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = 255;
        }
    const auto levels = halvedLevels(kSize, picture.data());
    ASSERT_EQ(levels.size(), 3u);
    auto at = [&](int level, int x, int y, int k) {
        // For the 8 pixel picture, level 0 has side 4 and level 2 has side 1.
        const int side = kSize >> (level + 1);
        return static_cast<int>(
            levels[static_cast<std::size_t>(level)][static_cast<std::size_t>((y * side + x) * 4 + k)]);
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Columns 2x and 2x + 1 hold 32x and 32x + 16, whose mean is 32x + 8; swapped axes
            // would fail here.
            EXPECT_EQ(at(0, x, y, 0), 32 * x + 8);
            EXPECT_EQ(at(0, x, y, 1), 32 * y + 8);
            // The true mean is 127.5, so cutting off the fraction would give 127.
            EXPECT_EQ(at(0, x, y, 2), 128);  // (0 + 255 + 255 + 0 + 2) / 4
            EXPECT_EQ(at(0, x, y, 3), 255);
        }
    // Columns 4 to 7 hold 64, 80, 96 and 112, mean 88.
    EXPECT_EQ(at(1, 1, 0, 0), 88);
    EXPECT_EQ(at(1, 0, 1, 1), 88);
    for (int k : {0, 1}) EXPECT_EQ(at(2, 0, 0, k), 56);  // the mean of 0, 16 ... 112
}

TEST(SurfaceTexturesTest, EveryPixelIsTheMeanOfTheBlockItCoversToWithinRounding) {
    constexpr int kSize = 128;
    std::vector<unsigned char> picture(kSize * kSize * 4);
    std::uint32_t h = 12345;
    for (unsigned char& v : picture) {
        // Unsigned arithmetic wraps, and the fixed seed gives the same noise on every run.
        h = h * 1664525u + 1013904223u;
        v = static_cast<unsigned char>(h >> 24);
    }
    const auto levels = halvedLevels(kSize, picture.data());
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // Level 0 has side 64 and block 2; level 6 has side 1 and block 128.
        const int side = kSize >> (level + 1), block = kSize / side;
        // Each halving rounds by at most half a step.
        const double tolerance = 0.5 * static_cast<double>(level + 1);
        for (int y = 0; y < side; y += 3)
            for (int x = 0; x < side; x += 5)
                for (int k = 0; k < 4; ++k) {
                    double sum = 0;
                    for (int by = 0; by < block; ++by)
                        for (int bx = 0; bx < block; ++bx)
                            sum += picture[static_cast<std::size_t>(
                                ((y * block + by) * kSize + x * block + bx) * 4 + k)];
                    const double mean = sum / (block * block);
                    const int got = levels[level][static_cast<std::size_t>((y * side + x) * 4 + k)];
                    ASSERT_LE(std::abs(got - mean), tolerance)
                        << "level " << level + 1 << " at " << x << "," << y;
                }
    }
}

}  // namespace
}  // namespace nw
