// The icon at the desktop's sizes: the right number of pixels, a transparent outside, and the house's
// lit window still there at the smallest size.
#include <gtest/gtest.h>

#include <vector>

#include "content/media/AppIcon.hpp"

namespace nw {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel at(const std::vector<unsigned char>& rgba, int size, float u, float v) {
    const int x = static_cast<int>(u * static_cast<float>(size)),
              y = static_cast<int>(v * static_cast<float>(size));
    const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(AppIconTest, EverySizeIsAWholePictureWithItsLitWindowAndClearCorners) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::vector<unsigned char> icon = media::appIcon(size);
        ASSERT_EQ(icon.size(), static_cast<std::size_t>(size) * size * 4);
        EXPECT_EQ(at(icon, size, 0.0f, 0.0f).a, 0);  // outside the rounded square
        EXPECT_EQ(at(icon, size, 0.99f, 0.99f).a, 0);
        const Pixel window = at(icon, size, 0.5f, 0.69f);
        EXPECT_EQ(window.a, 255);
        EXPECT_GT(window.r, 200);  // warm light: red over green over blue
        EXPECT_GT(window.r, window.g);
        EXPECT_GT(window.g, window.b);
        const Pixel sky = at(icon, size, 0.2f, 0.2f);
        EXPECT_EQ(sky.a, 255);
        EXPECT_LT(sky.r + sky.g + sky.b, 120);  // a night sky, not a blank square
    }
}

TEST(AppIconTest, TheSameSizeDrawsTheSamePixels) {
    EXPECT_EQ(media::appIcon(48), media::appIcon(48));
}

}  // namespace
}  // namespace nw
