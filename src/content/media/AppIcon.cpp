#include "content/media/AppIcon.hpp"

#include <algorithm>
#include <cmath>

namespace nw::media {
namespace {

struct Color {
    float r, g, b, a;
};

Color over(Color top, Color under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

bool inRoundedSquare(float u, float v, float margin, float radius) {
    const float lo = margin + radius, hi = 1.0f - margin - radius;
    const float dx = std::max({lo - u, 0.0f, u - hi}), dy = std::max({lo - v, 0.0f, v - hi});
    return dx * dx + dy * dy <= radius * radius && u >= margin && u <= 1.0f - margin && v >= margin &&
           v <= 1.0f - margin;
}

bool inDisc(float u, float v, float cu, float cv, float r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// One point of the picture, u to the right and v down, both 0 to 1.
Color at(float u, float v) {
    if (!inRoundedSquare(u, v, 0.03f, 0.17f)) return {0, 0, 0, 0};
    // The night sky, darker at the top.
    Color c{0.04f + 0.06f * v, 0.05f + 0.03f * v, 0.12f + 0.10f * v, 1.0f};
    // Warm light from the window, fading out around it.
    const float glow = std::exp(-((u - 0.5f) * (u - 0.5f) + (v - 0.69f) * (v - 0.69f)) / 0.02f);
    c = over({1.0f, 0.62f, 0.25f, 0.35f * glow}, c);
    // A crescent: the moon's disc less a disc shifted towards its upper right.
    if (inDisc(u, v, 0.72f, 0.25f, 0.13f) && !inDisc(u, v, 0.78f, 0.20f, 0.11f))
        c = {0.93f, 0.91f, 0.80f, 1.0f};
    // The house: a roof over a body, black against the sky.
    const bool roof = v >= 0.30f && v <= 0.56f && std::abs(u - 0.5f) <= (v - 0.30f) / 0.26f * 0.36f;
    const bool body = v >= 0.54f && v <= 0.97f && u >= 0.22f && u <= 0.78f;
    const bool chimney = u >= 0.62f && u <= 0.70f && v >= 0.34f && v <= 0.50f;
    if (roof || body || chimney) c = {0.02f, 0.02f, 0.03f, 1.0f};
    // The one lit window.
    if (u >= 0.43f && u <= 0.57f && v >= 0.62f && v <= 0.76f) c = {1.0f, 0.74f, 0.32f, 1.0f};
    return c;
}

}  // namespace

std::vector<unsigned char> appIcon(int size) {
    size = std::max(1, size);
    constexpr int kSub = 4;  // samples a side, for smooth edges at every size
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const Color c = at((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSub) /
                                           static_cast<float>(size),
                                       (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSub) /
                                           static_cast<float>(size));
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            auto byte = [](float f) {
                return static_cast<unsigned char>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            p[0] = a > 0 ? byte(r / a) : 0;
            p[1] = a > 0 ? byte(g / a) : 0;
            p[2] = a > 0 ? byte(b / a) : 0;
            p[3] = byte(a / (kSub * kSub));
        }
    return rgba;
}

}  // namespace nw::media
