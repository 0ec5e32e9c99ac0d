#pragma once
// The 3D view onto the screen and its night look: darker towards the corners and under a light film
// grain that changes every frame. Drawn at a lower render scale, the view's picture is scaled up with
// smooth filtering and given the look in the same pass; drawn at full size straight on the screen, the
// look is blended over it instead, which reads no texture and costs far less on a software renderer.
// The grain is made per screen pixel, so it stays fine when the view is drawn small.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/sdl/GlProgram.hpp"

namespace nw {

class LensPass final {
public:
    struct Look {
        float vignette = 0.0f, grain = 0.0f;  // as the camera asks, 0..1 each
        bool any() const { return vignette > 0.0f || grain > 0.0f; }
    };

    LensPass() = default;
    LensPass(const LensPass&) = delete;
    LensPass& operator=(const LensPass&) = delete;
    ~LensPass();

    bool create(std::string& error);
    // On the bound framebuffer (the screen), covering `screen`; `frame` moves the grain.
    void drawScaled(GLuint picture, glm::ivec2 screen, Look look, unsigned frame);
    void drawOver(glm::ivec2 screen, Look look, unsigned frame);

private:
    struct Program {
        GlProgram program;
        GLint picture = -1, vignette = -1, grain = -1, seed = -1, aspect = -1;
        bool build(bool scaled, std::string& error);
    };
    void draw(const Program& p, glm::ivec2 screen, Look look, unsigned frame);

    Program scaled_, over_;
    GLuint vao_ = 0;
};

}  // namespace nw
