/*
 * Paints tileable pictures from arithmetic alone: a pattern function turns a point of the tile
 * into a colour built on the look's base and ink, using small helpers for repeating noise and
 * soft-edged shapes. surface() finds or creates a texture and queues paintSurface(), which asks
 * surfaceColour() for each pixel and so reaches the chosen pattern through colourAt(). The pattern
 * code keeps no state, so it can run on a worker. The list of looks inside surface() is the only
 * shared data and has no lock, so calls to surface() belong on one thread.
 */
#include "content/media/Surfaces.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "content/media/PaintQueue.hpp"

namespace nw::media {

namespace {

constexpr float kTau = 6.28318530718f;

// The % operator keeps the sign of i, so a negative remainder is lifted by one period: wrap(-1, 5)
// is 4. The period must be positive.
int wrap(int i, int period) {
    const int m = i % period;
    return m < 0 ? m + period : m;
}

// Built on floor rather than a cast, so it also repeats below zero: fract(-0.25) is 0.75.
float fract(float x) {
    return x - std::floor(x);
}

// A value in [0, 1) for a lattice point; the same point always gives the same value.
float hash(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so large products and negative coordinates are well
    // defined here.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    // The shifts carry high bits down, because the result is taken from the low 24 bits.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, and the largest, 16777215, divided by 16777216 stays below 1.
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Smooth noise whose lattice repeats every `px` cells across and `py` down the tile.
float noise(glm::vec2 uv, int px, int py, std::uint32_t seed) {
    const float x = uv.x * static_cast<float>(px), y = uv.y * static_cast<float>(py);
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    // Smoothstep weights have zero slope at both ends of a cell, so no crease shows along the
    // lattice: fx = 0.25 gives 0.156.
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    // Wrapping the corners closes the tile: with px = 4, the right neighbour of column 3 is column
    // 0, which the next tile starts with.
    auto at = [&](int dx, int dy) { return hash(wrap(ix + dx, px), wrap(iy + dy, py), seed); };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

// Octaves of noise, each twice as fine: 0..1, around 0.5.
float fbm(glm::vec2 uv, int period, int octaves, std::uint32_t seed) {
    // Doubling the period keeps a whole number of cells in each octave, so the sum still tiles.
    // Dividing by the total weight (0.875 for three octaves) brings it back to 0..1; octaves must
    // be at least 1, or that total is zero.
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += noise(uv, period << o, period << o, seed + static_cast<std::uint32_t>(o)) * weight;
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

// 1 inside a line of half-width `half` around every whole number of x, softened over `soft`.
float lines(float x, float half, float soft) {
    // Distance to the nearest whole number, on either side: 1.9 and 2.1 both give 0.1.
    const float d = std::abs(fract(x + 0.5f) - 0.5f);
    // The edge is centred on `half`: with half = soft = 0.03 the line is full up to 0.015, half
    // strength at 0.03 and gone at 0.045. `soft` must be above zero.
    return 1.0f - std::clamp((d - half) / soft + 0.5f, 0.0f, 1.0f);
}

// 1 inside a shape whose signed distance is `d` (negative inside), softened over `soft`.
float fill(float d, float soft) {
    return std::clamp(0.5f - d / soft, 0.0f, 1.0f);
}

// t is not clamped, so a caller that adds up several shapes must keep the sum within 0..1 itself.
glm::vec3 mixc(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}

// Paper that is not quite even: a few percent of soft grain.
float paperGrain(glm::vec2 uv) {
    return 0.95f + 0.08f * fbm(uv, 16, 3, 11);
}

glm::vec3 stripes(const SurfaceLook& l, glm::vec2 uv) {
    const float band = fract(uv.x * 6.0f);
    const float broad = fill(std::abs(band - 0.25f) - 0.17f, 0.02f);
    // The pinstripe sits at band 0.5, clear of the broad band, which has faded out by 0.43. The
    // two weights therefore never add up past 0.9.
    const float pin = lines(uv.x * 6.0f + 0.5f, 0.012f, 0.01f);
    return mixc(l.base, l.ink, broad * 0.55f + pin * 0.9f) * paperGrain(uv);
}

glm::vec3 damask(const SurfaceLook& l, glm::vec2 uv) {
    // Four columns, each second one dropped by half a medallion.
    const float x = uv.x * 4.0f;
    const float column = std::floor(x);
    // The drop alternates without a break only because the column count is even: column 3 is
    // dropped and the next tile's column 0 is not.
    const float y = uv.y * 4.0f + (wrap(static_cast<int>(column), 4) % 2 ? 0.5f : 0.0f);
    const glm::vec2 p{fract(x) - 0.5f, fract(y) - 0.5f};
    const float r = glm::length(p), a = std::atan2(p.y, p.x);
    // |cos 2a| peaks four times a turn, which makes the four petals; the radius runs from 0.165
    // between them to 0.30 at their tips. The 0.15 disc cut out below is smaller than both, so the
    // outline stays closed.
    const float petal = r - 0.30f * (0.55f + 0.45f * std::abs(std::cos(2.0f * a)));
    const float heart = std::abs(r - 0.08f) - 0.025f;
    const float motif = std::max(fill(petal, 0.03f) - fill(r - 0.15f, 0.03f), 0.0f) + fill(heart, 0.03f);
    // A thin stem between medallions, up and down the column.
    const float stem = fill(std::abs(p.x) - 0.012f, 0.02f) * fill(0.36f - std::abs(p.y), 0.03f);
    // The stem runs through the motif, so their sum can reach 1.7; the clamp holds the ink at 0.8.
    return mixc(l.base, l.ink, std::clamp(motif + stem * 0.7f, 0.0f, 1.0f) * 0.8f) * paperGrain(uv);
}

glm::vec3 trellis(const SurfaceLook& l, glm::vec2 uv) {
    // One tile across adds 5 to both a and b; one tile down adds 5 to a and takes 5 from b. Whole
    // steps leave fract() and lines() unchanged, so the diagonals meet at the seams.
    const float a = uv.x * 5.0f + uv.y * 5.0f, b = uv.x * 5.0f - uv.y * 5.0f;
    const float lattice = std::max(lines(a, 0.03f, 0.03f), lines(b, 0.03f, 0.03f));
    const glm::vec2 c{fract(a) - 0.5f, fract(b) - 0.5f};
    const float dot = fill(glm::length(c) - 0.09f, 0.04f);
    return mixc(l.base, l.ink, std::max(lattice * 0.75f, dot * 0.9f)) * paperGrain(uv);
}

glm::vec3 sprigs(const SurfaceLook& l, glm::vec2 uv) {
    constexpr int kCells = 5;
    const float x = uv.x * kCells, y = uv.y * kCells;
    const int cx = wrap(static_cast<int>(std::floor(x)), kCells),
              cy = wrap(static_cast<int>(std::floor(y)), kCells);
    // The centre strays at most 0.15 from the middle of its cell. The leaf reaches about 0.28
    // further, so a sprig stays inside its own cell and neighbouring cells need not be checked.
    // Larger numbers here would cut sprigs off at cell borders.
    const glm::vec2 centre{0.5f + (hash(cx, cy, 3) - 0.5f) * 0.3f, 0.5f + (hash(cx, cy, 4) - 0.5f) * 0.3f};
    const glm::vec2 p = glm::vec2(fract(x), fract(y)) - centre;
    const float turn = hash(cx, cy, 5) * kTau;
    const float r = glm::length(p), a = std::atan2(p.y, p.x) + turn;
    const float flower = fill(r - 0.15f * (0.55f + 0.45f * std::cos(5.0f * a)), 0.025f);
    const glm::vec2 leafAt = p - glm::vec2(std::cos(turn), std::sin(turn)) * 0.2f;
    const float leaf = fill(glm::length(leafAt * glm::vec2(1.0f, 2.2f)) - 0.07f, 0.025f);
    const glm::vec3 green = mixc(l.base, glm::vec3(0.25f, 0.35f, 0.2f), 0.7f);
    return mixc(mixc(l.base, green, leaf), l.ink, flower) * paperGrain(uv);
}

glm::vec3 floorboards(const SurfaceLook& l, glm::vec2 uv) {
    constexpr int kRows = 6;  // planks across the tile; each row has two planks along it
    const float y = uv.y * kRows;
    const int row = wrap(static_cast<int>(std::floor(y)), kRows);
    // Each row slides by its own amount, which staggers the joints; fract() wraps the slide, so
    // the row still repeats across the tile.
    const float along = fract(uv.x + hash(row, 0, 21));
    const int plank = row * 2 + (along < 0.5f ? 0 : 1);
    const float across = fract(y);
    // along * 2 is whole at 0 and 0.5, exactly where the plank number changes, so the end joints
    // fall between planks.
    const float seam = std::max(lines(y, 0.018f, 0.02f), lines(along * 2.0f, 0.004f, 0.004f));
    // Three cells along and 24 across stretch the noise into streaks that follow the plank. The
    // per-plank shift gives neighbours different grain, and noise() wraps it.
    const float grainNoise = noise(uv + glm::vec2(0.0f, hash(plank, 1, 22)), 3, 24, 23);
    const float grain =
        0.5f + 0.5f * std::sin(kTau * (across * 2.0f + grainNoise * 1.5f + hash(plank, 2, 24)));
    const float tone = 0.82f + 0.3f * hash(plank, 3, 25);
    const glm::vec3 wood = mixc(l.base, l.ink, grain * 0.22f) * tone * (0.94f + 0.1f * fbm(uv, 8, 2, 26));
    return mixc(wood, l.ink * 0.35f, seam);
}

glm::vec3 tiles(const SurfaceLook& l, glm::vec2 uv, bool checker) {
    constexpr int kTiles = 8;
    const float x = uv.x * kTiles, y = uv.y * kTiles;
    const int tx = wrap(static_cast<int>(std::floor(x)), kTiles),
              ty = wrap(static_cast<int>(std::floor(y)), kTiles);
    const float grout = std::max(lines(x, 0.035f, 0.02f), lines(y, 0.035f, 0.02f));
    // Eight tiles a side is even, so the checker alternates across the seam too. tx and ty are
    // already wrapped to 0..7, which keeps the remainder from being negative.
    const bool inked = checker ? (tx + ty) % 2 == 1 : ty == 0;  // plain tiles: one band of colour
    // Glaze: a tile is a little brighter towards its upper left, and no two are quite alike.
    const float glaze = 1.04f - 0.08f * (fract(x) + fract(y)) * 0.5f;
    const glm::vec3 face = (inked ? l.ink : l.base) * glaze * (0.96f + 0.08f * hash(tx, ty, 32));
    const glm::vec3 groutColour = mixc(l.base, glm::vec3(0.35f, 0.34f, 0.32f), 0.6f) * 0.8f;
    return mixc(face, groutColour, grout);
}

glm::vec3 plaster(const SurfaceLook& l, glm::vec2 uv) {
    const float uneven = fbm(uv, 4, 4, 41);
    const float blotch = fbm(uv, 2, 2, 42);
    // Only blotches above 0.5 show: 0.7 mixes in 24% ink, and the cap of 35% is met near 0.79.
    return mixc(l.base, l.ink, std::clamp((blotch - 0.5f) * 1.2f, 0.0f, 0.35f)) * (0.9f + 0.2f * uneven);
}

// Masonry courses: how far a point lies from the mortar, and which stone it is in.
struct Course {
    float edge;  // distance to the nearest joint, in stone heights
    int stone;
};

Course masonry(glm::vec2 uv) {
    constexpr int kRows = 5, kStones = 3;
    // Wobbly joints: the mortar lines are pushed about by noise that repeats with the tile.
    const glm::vec2 w = uv + glm::vec2(noise(uv, 6, 6, 51) - 0.5f, noise(uv, 6, 6, 52) - 0.5f) * 0.035f;
    const float y = w.y * kRows;
    const int row = wrap(static_cast<int>(std::floor(y)), kRows);
    // The offset breaks up the vertical joints from row to row. It can push x past the last stone,
    // so the number below is wrapped to stay with its row: row 2 holds stones 6 to 8.
    const float x = (w.x + hash(row, 0, 53)) * kStones;
    const int stone = row * kStones + wrap(static_cast<int>(std::floor(x)), kStones);
    const float dy = std::min(fract(y), 1.0f - fract(y));
    // A stone is a third of the tile wide and a fifth high, so widths are scaled by 5/3 into stone
    // heights. Without this the vertical joints would come out 1.67 times as thick as the level
    // ones.
    const float dx = std::min(fract(x), 1.0f - fract(x)) * static_cast<float>(kRows) / kStones;
    return {std::min(dx, dy), stone};
}

glm::vec3 stone(const SurfaceLook& l, glm::vec2 uv) {
    const Course c = masonry(uv);
    const float rough = fbm(uv, 8, 4, 54);
    const float tone = 0.8f + 0.35f * hash(c.stone, 0, 55);
    const float bevel = std::clamp(c.edge / 0.12f, 0.0f, 1.0f);
    const glm::vec3 face = l.base * tone * (0.75f + 0.45f * rough) * (0.7f + 0.3f * bevel);
    // Mortar takes the ink colour: full up to 0.025 from the joint and gone by 0.055.
    return mixc(face, l.ink, fill(c.edge - 0.04f, 0.03f));
}

glm::vec3 dampStone(const SurfaceLook& l, glm::vec2 uv) {
    glm::vec3 c = stone(l, uv);
    // Wet patches darken the stone; mould greens their edges; water has run down in streaks.
    const float stain = fbm(uv, 2, 4, 61);
    const float wet = std::clamp((stain - 0.45f) * 4.0f, 0.0f, 1.0f);
    // Mould peaks where the stain is 0.5 and is gone about 0.083 to either side, so it follows the
    // outline of the wet patch, which begins at 0.45.
    const float mouldEdge = std::clamp(1.0f - std::abs(stain - 0.5f) * 12.0f, 0.0f, 1.0f);
    // 28 cells across but only 2 down draw the noise out into vertical runs.
    const float streak = std::clamp((noise(uv, 28, 2, 62) - 0.62f) * 5.0f, 0.0f, 1.0f);
    c *= 1.0f - 0.45f * wet - 0.25f * streak;
    return mixc(c, glm::vec3(0.14f, 0.2f, 0.1f), mouldEdge * 0.45f);
}

glm::vec3 colourAt(const SurfaceLook& look, glm::vec2 uv) {
    switch (look.pattern) {
        case Pattern::Stripes:
            return stripes(look, uv);
        case Pattern::Damask:
            return damask(look, uv);
        case Pattern::Trellis:
            return trellis(look, uv);
        case Pattern::Sprigs:
            return sprigs(look, uv);
        case Pattern::Floorboards:
            return floorboards(look, uv);
        case Pattern::Tiles:
            return tiles(look, uv, false);
        case Pattern::Checker:
            return tiles(look, uv, true);
        case Pattern::Plaster:
            return plaster(look, uv);
        case Pattern::Stone:
            return stone(look, uv);
        case Pattern::DampStone:
            return dampStone(look, uv);
    }
    // Reached only by a value outside the enum; a plain base colour is the fallback.
    return look.base;
}

}  // namespace

glm::vec3 surfaceColour(const SurfaceLook& look, glm::vec2 uv) {
    // Grain, glaze and tone can lift a channel above 1. Unclamped, 1.08 would become 275 in
    // paintSurface() and wrap to 19 in a byte.
    return glm::clamp(colourAt(look, uv), glm::vec3(0.0f), glm::vec3(1.0f));
}

std::vector<unsigned char> paintSurface(const SurfaceLook& look, int size) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, so the first and last columns each lie half a pixel from the
            // seam and neither is repeated in the next tile.
            const glm::vec2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(size)};
            const glm::vec3 c = surfaceColour(look, uv);
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(std::lround(c[k] * 255.0f));
            p[3] = 255;
        }
    return rgba;
}

SurfaceTextureRef surface(const SurfaceLook& look) {
    static std::vector<std::pair<SurfaceLook, SurfaceTextureRef>> made;
    // The whole look is compared, tileMetres included, so two looks that differ only in scale get
    // separate textures.
    for (const auto& [l, texture] : made)
        if (l == look) return texture;
    auto t = std::make_shared<SurfaceTexture>();
    t->name = "superficie_" + std::to_string(made.size());
    t->size = kSurfacePixels;
    // The look is captured by value, because the caller's reference may be gone by the time the
    // worker paints.
    t->pending = paintLater([look] { return paintSurface(look); });
    t->tileMetres = look.tileMetres;
    made.emplace_back(look, t);
    return t;
}

}  // namespace nw::media
