#pragma once
// The 3D view onto the screen: its picture scaled up with smooth filtering, and, as a camera asks (the
// house at night), darkened towards the corners and under a light film grain that changes every frame.
// The grain is made per screen pixel, so it stays fine when the view is drawn small.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/sdl/GlProgram.hpp"

namespace nw {

class LensPass final {
public:
    LensPass() = default;
    LensPass(const LensPass&) = delete;
    LensPass& operator=(const LensPass&) = delete;
    ~LensPass();

    bool create(std::string& error);
    // On the bound framebuffer (the screen), covering `screen`; `frame` moves the grain.
    void draw(GLuint picture, glm::ivec2 screen, float vignette, float grain, unsigned frame);

private:
    GlProgram program_;
    GLint samplerLoc_ = -1, vignetteLoc_ = -1, grainLoc_ = -1, seedLoc_ = -1, aspectLoc_ = -1;
    GLuint vao_ = 0;
};

}  // namespace nw
