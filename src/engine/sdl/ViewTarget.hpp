#pragma once
// The 3D view's own picture: a colour texture and a depth buffer at a share of the screen's size. The
// world draws into it and the lens pass scales it up onto the screen, so the interface, drawn after on
// the screen itself, stays sharp whatever the share.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>

namespace nw {

class ViewTarget final {
public:
    ViewTarget() = default;
    ViewTarget(const ViewTarget&) = delete;
    ViewTarget& operator=(const ViewTarget&) = delete;
    ~ViewTarget();

    // The picture's size for a screen and a render scale (0.5..1): never below one pixel.
    static glm::ivec2 sizeFor(glm::ivec2 screen, float renderScale);

    // Binds the framebuffer at `size`, made again when the size changed.
    void bind(glm::ivec2 size);
    GLuint framebuffer() const { return framebuffer_; }
    GLuint colour() const { return colour_; }
    glm::ivec2 size() const { return size_; }

private:
    void release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace nw
