/*
 * Keeps one framebuffer with a colour texture and a depth renderbuffer, and remakes all three when
 * the wanted size changes. sizeFor() works out a size, bind() applies it and colour() gives the
 * picture; a remake may change the GL names, so colour() has to be read again after bind().
 */
#include "engine/sdl/ViewTarget.hpp"

#include <algorithm>
#include <cmath>

namespace nw {

ViewTarget::~ViewTarget() {
    release();
}

glm::ivec2 ViewTarget::sizeFor(glm::ivec2 screen, float renderScale) {
    // std::clamp would pass a NaN through, so a non-finite scale becomes 1 first. 1920 x 1080 at
    // 0.75 gives 1440 x 810.
    const float s = std::clamp(std::isfinite(renderScale) ? renderScale : 1.0f, 0.5f, 1.0f);
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(screen.x) * s))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(screen.y) * s)))};
}

void ViewTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // With the names at zero a second release() does nothing and the next bind() builds anew.
    framebuffer_ = colour_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

void ViewTarget::bind(glm::ivec2 size) {
    if (framebuffer_ && size == size_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    release();
    size_ = size;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level, and GL's default minifying filter would need mipmaps for it to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

}  // namespace nw
