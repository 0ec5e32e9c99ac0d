#pragma once
// An RGBA texture on the GPU, owned (move-only).
#include <GLES3/gl3.h>

namespace nw {

class GlTexture final {
public:
    GlTexture() = default;
    // rgba: width * height * 4 bytes, top row first (the texture's t = 0 row).
    GlTexture(int width, int height, const void* rgba);
    GlTexture(GlTexture&& o) noexcept { *this = static_cast<GlTexture&&>(o); }
    GlTexture& operator=(GlTexture&& o) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace nw
