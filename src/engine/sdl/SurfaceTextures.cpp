/*
 * Turns square pictures into repeating, mipmapped GL textures and caches them by address, with a
 * weak pointer beside each to notice when the picture has died. get() uploads on first use and
 * falls back to a 1x1 white texture, which create() has to make beforehand.
 */
#include "engine/sdl/SurfaceTextures.hpp"

#include <cstddef>
#include <utility>

namespace nw {
namespace {

GlTexture repeating(int size, const unsigned char* rgba) {
    GlTexture t(size, size, rgba);  // binds it
    // Level 0 came from the constructor. Mipmapped filtering needs the chain complete down to 1x1,
    // or the texture samples as black: size 4 adds 2x2 and 1x1, size 1 adds nothing.
    int level = 1;
    for (const std::vector<unsigned char>& pixels : halvedLevels(size, rgba)) {
        size /= 2;
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return t;
}

}  // namespace

std::vector<std::vector<unsigned char>> halvedLevels(int size, const unsigned char* rgba) {
    std::vector<std::vector<unsigned char>> levels;
    // Size 8 gives levels of 4, 2 and 1; size 1 starts at half = 0 and gives none.
    for (std::size_t half = static_cast<std::size_t>(size) / 2; half >= 1; half /= 2) {
        const unsigned char* above = levels.empty() ? rgba : levels.back().data();
        const std::size_t row = half * 2 * 4;  // bytes in a row of the level above
        std::vector<unsigned char> level(half * half * 4);
        for (std::size_t y = 0; y < half; ++y)
            for (std::size_t x = 0; x < half; ++x)
                for (std::size_t k = 0; k < 4; ++k) {
                    const unsigned char* p = above + y * 2 * row + x * 2 * 4 + k;  // the 2x2's top left
                    const int sum = p[0] + p[4] + p[row] + p[row + 4];
                    // Adding 2 before the division rounds to nearest: a sum of 7 gives 9 / 4 = 2,
                    // where 7 / 4 would give 1.
                    level[(y * half + x) * 4 + k] = static_cast<unsigned char>((sum + 2) / 4);
                }
        levels.push_back(std::move(level));
    }
    return levels;
}

void SurfaceTextures::create() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = repeating(1, white);
}

bool SurfaceTextures::usable(const SurfaceTexture& s) {
    // A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4.
    return s.size > 0 && (s.size & (s.size - 1)) == 0 &&
           s.pixels().size() >= static_cast<std::size_t>(s.size) * static_cast<std::size_t>(s.size) * 4;
}

GLuint SurfaceTextures::get(const SurfaceTextureRef& surface) {
    if (!surface) return white_.id();
    auto it = entries_.find(surface.get());
    // Same address, different picture: the old one died and its memory was reused.
    if (it != entries_.end() && it->second.surface.lock() != surface) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // No entry is stored for the white fallback, so the next get() tests the picture again.
        if (!usable(*surface)) return white_.id();  // waits for a picture still being painted
        it = entries_
                 .emplace(surface.get(), Entry{surface, repeating(surface->size, surface->pixels().data())})
                 .first;
    }
    return it->second.texture.id();
}

void SurfaceTextures::endFrame() {
    std::erase_if(entries_, [](const auto& e) { return e.second.surface.expired(); });
}

}  // namespace nw
