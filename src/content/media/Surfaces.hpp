#pragma once
// The house's surface pictures: wallpapers, floorboards, tiles, plaster and stone, painted by code
// at start. Every pattern is built from functions that repeat over the tile (whole numbers of
// stripes, boards, tiles and noise cells across it), so the picture tiles without a seam, and from a
// fixed hash instead of a random generator, so the same look always gives the same pixels.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Render.hpp"

namespace nw::media {

enum class Pattern {
    Stripes,      // wallpaper: broad bands with a pinstripe
    Damask,       // wallpaper: four-petalled medallions on a half-drop grid
    Trellis,      // wallpaper: a diagonal lattice with a dot in each diamond
    Sprigs,       // wallpaper: small scattered flowers
    Floorboards,  // planks along the picture's width, staggered joints, grain
    Tiles,        // square tiles with grout and one band of the ink colour
    Checker,      // square tiles of two colours, alternating, with grout
    Plaster,      // a painted, slightly uneven surface
    Stone,        // rough masonry courses with mortar
    DampStone,    // the same masonry, stained, streaked and mouldy
};

struct SurfaceLook {
    Pattern pattern = Pattern::Plaster;
    glm::vec3 base{0.6f};  // the ground colour
    glm::vec3 ink{0.3f};   // the pattern's second colour
    float tileMetres = 1.0f;

    bool operator==(const SurfaceLook&) const = default;
};

inline constexpr int kSurfacePixels = 128;  // enough for a wall at arm's length; cheap to paint

// The look's colour at a point of its tile (uv in tile units: 1 is one tile across).
glm::vec3 surfaceColour(const SurfaceLook& look, glm::vec2 uv);

// The pixels of a look: size * size RGBA, top row first, opaque.
std::vector<unsigned char> paintSurface(const SurfaceLook& look, int size = kSurfacePixels);

// The look as a texture; the same look returns the same texture for the life of the program. Its
// pixels are painted once, on a worker thread from this first call on (its pixels() wait for them).
SurfaceTextureRef surface(const SurfaceLook& look);

}  // namespace nw::media
