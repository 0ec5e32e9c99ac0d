// The surface pictures: each tiles without a seam, shows a pattern rather than a flat colour, and is
// the same on every run (the same look, the same pixels and the same texture).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/media/Surfaces.hpp"

namespace nw {
namespace {

using media::Pattern;
using media::SurfaceLook;

// Samples ten patterns, all in the same two colours, both as a continuous colour function and as
// painted pixels. The seam test works on the function, comparing points a whole tile apart and
// then colour steps across the tile's edge with steps beside it. The other tests work on the
// painted bytes, measuring how much brightness varies and whether equal looks give equal pixels
// and one shared texture.
const std::vector<SurfaceLook>& everyPattern() {
    static const std::vector<SurfaceLook> looks = [] {
        std::vector<SurfaceLook> v;
        for (Pattern p :
             {Pattern::Stripes, Pattern::Damask, Pattern::Trellis, Pattern::Sprigs, Pattern::Floorboards,
              Pattern::Tiles, Pattern::Checker, Pattern::Plaster, Pattern::Stone, Pattern::DampStone})
            v.push_back({p, {0.7f, 0.6f, 0.5f}, {0.25f, 0.2f, 0.3f}, 1.0f});
        return v;
    }();
    return looks;
}

float difference(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

// Points spread over the tile that fall on no grid line of any pattern.
glm::vec2 sample(int i, int n) {
    // While v climbs once through the tile, u goes round it seven times, so few points cover both
    // directions. With n = 400, i = 100 gives u = 1.7565 wrapped to 0.7565 and v = 0.2515.
    return {std::fmod((static_cast<float>(i) + 0.37f) / static_cast<float>(n) * 7.0f, 1.0f),
            (static_cast<float>(i) + 0.61f) / static_cast<float>(n)};
}

TEST(SurfacesTest, EveryPatternRepeatsAcrossTheTileEdgesWithoutASeam) {
    constexpr int kSamples = 400;
    constexpr float kHalfPixel = 0.5f / media::kSurfacePixels;
    for (const SurfaceLook& look : everyPattern()) {
        SCOPED_TRACE(static_cast<int>(look.pattern));
        for (int i = 0; i < kSamples; ++i) {
            const glm::vec2 uv = sample(i, kSamples);
            const glm::vec3 c = media::surfaceColour(look, uv);
            // The negative shifts matter because a plain fmod would leave a negative remainder
            // there instead of wrapping into the tile.
            for (glm::vec2 shift : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, -1), glm::vec2(2, -3)})
                ASSERT_LT(difference(c, media::surfaceColour(look, uv + shift)), 0.03f)
                    << uv.x << "," << uv.y;
        }
        // Across the tile's edge the colour changes no more than it does just either side of it.
        float seam = 0.0f, beside = 0.0f;
        for (int i = 0; i < kSamples; ++i) {
            const float w = sample(i, kSamples).y;
            for (bool across : {true, false}) {
                auto at = [&](float u) {
                    return media::surfaceColour(look, across ? glm::vec2(u, w) : glm::vec2(w, u));
                };
                // These are the centres of the last two pixels and the first two, each one pixel
                // from the next once the tile wraps. Only the step from b to c crosses the edge.
                const glm::vec3 a = at(1.0f - 3.0f * kHalfPixel), b = at(1.0f - kHalfPixel),
                                c = at(kHalfPixel), d = at(3.0f * kHalfPixel);
                seam += difference(b, c);
                beside += std::max(difference(a, b), difference(c, d));
            }
        }
        // The sums cover 800 comparisons, 400 along each edge direction. The fixed allowance of
        // 0.02 * 400 = 8 is 0.01 per comparison, which keeps a pattern that is nearly flat near
        // the edge from failing on tiny steps.
        EXPECT_LE(seam, beside * 2.0f + 0.02f * kSamples);
    }
}

TEST(SurfacesTest, EveryPatternShowsAPatternNotAFlatColour) {
    for (const SurfaceLook& look : everyPattern()) {
        SCOPED_TRACE(static_cast<int>(look.pattern));
        const std::vector<unsigned char> px = media::paintSurface(look, 64);
        ASSERT_EQ(px.size(), 64u * 64u * 4u);
        double sum = 0, sum2 = 0;
        for (std::size_t i = 0; i < px.size(); i += 4) {
            const double luma = (px[i] + px[i + 1] + px[i + 2]) / 3.0;
            sum += luma;
            sum2 += luma * luma;
            ASSERT_EQ(px[i + 3], 255);
        }
        const double n = 64.0 * 64.0, mean = sum / n;
        // This is the standard deviation of brightness. A flat picture gives 0; one half at 100
        // and half at 110 has mean 105 and deviation 5, which passes.
        EXPECT_GT(std::sqrt(sum2 / n - mean * mean), 4.0);  // levels out of 255
    }
}

TEST(SurfacesTest, TheSameLookGivesTheSamePixelsAndTheSameTexture) {
    const SurfaceLook look{Pattern::Floorboards, {0.5f, 0.35f, 0.2f}, {0.3f, 0.2f, 0.1f}, 1.2f};
    EXPECT_EQ(media::paintSurface(look, 32), media::paintSurface(look, 32));
    const SurfaceTextureRef t = media::surface(look);
    ASSERT_TRUE(t);
    EXPECT_EQ(t, media::surface(look));
    EXPECT_EQ(t->size, media::kSurfacePixels);
    EXPECT_EQ(t->pixels(), media::paintSurface(look));
    EXPECT_FLOAT_EQ(t->tileMetres, 1.2f);
    SurfaceLook other = look;
    // Only the red of the base colour changes, so a lookup that ignored the base would return t
    // again.
    other.base = {0.6f, 0.35f, 0.2f};
    EXPECT_NE(media::surface(other), t);
    EXPECT_NE(media::surface(other)->pixels(), t->pixels());
}

}  // namespace
}  // namespace nw
