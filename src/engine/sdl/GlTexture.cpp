/*
 * Uploads RGBA bytes once with smooth filtering and clamped edges, then owns the texture id until
 * destruction or a move.
 */
#include "engine/sdl/GlTexture.hpp"

namespace nw {

GlTexture::GlTexture(int width, int height, const void* rgba) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The old texture is deleted before the new id is taken, hence the self-assignment check. Zeroing
// the source's id leaves its destructor nothing to delete.
GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
    if (this == &o) return *this;
    if (id_) glDeleteTextures(1, &id_);
    id_ = o.id_;
    width_ = o.width_;
    height_ = o.height_;
    o.id_ = 0;
    return *this;
}

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

}  // namespace nw
