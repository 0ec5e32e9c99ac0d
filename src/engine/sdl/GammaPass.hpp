#pragma once
// Brightness: the finished frame is read back into a texture and drawn again through a gamma curve,
// so the world and the interface brighten alike and black stays black. Skipped at gamma 1.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/sdl/GlProgram.hpp"

namespace nw {

class GammaPass final {
public:
    GammaPass() = default;
    GammaPass(const GammaPass&) = delete;
    GammaPass& operator=(const GammaPass&) = delete;
    ~GammaPass();

    bool create(std::string& error);
    // On the screen's framebuffer, after everything else drew.
    void apply(glm::ivec2 screen, float gamma);

private:
    GlProgram program_;
    GLint invGammaLoc_ = -1, samplerLoc_ = -1;
    GLuint vao_ = 0, texture_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace nw
