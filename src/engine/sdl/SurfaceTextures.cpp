#include "engine/sdl/SurfaceTextures.hpp"

namespace nw {
namespace {

GlTexture repeating(int size, const void* rgba) {
    GlTexture t(size, size, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}

}  // namespace

void SurfaceTextures::create() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = repeating(1, white);
}

bool SurfaceTextures::usable(const SurfaceTexture& s) {
    return s.size > 0 && (s.size & (s.size - 1)) == 0 &&
           s.rgba.size() >= static_cast<std::size_t>(s.size) * static_cast<std::size_t>(s.size) * 4;
}

GLuint SurfaceTextures::get(const SurfaceTextureRef& surface) {
    if (!surface || !usable(*surface)) return white_.id();
    auto it = entries_.find(surface.get());
    // Same address, different picture: the old one died and its memory was reused.
    if (it != entries_.end() && it->second.surface.lock() != surface) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end())
        it = entries_.emplace(surface.get(), Entry{surface, repeating(surface->size, surface->rgba.data())})
                 .first;
    return it->second.texture.id();
}

void SurfaceTextures::endFrame() {
    std::erase_if(entries_, [](const auto& e) { return e.second.surface.expired(); });
}

}  // namespace nw
