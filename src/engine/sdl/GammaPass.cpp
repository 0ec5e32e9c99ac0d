/*
 * Copies the default framebuffer into a texture of the same size and draws it back over itself
 * with each channel raised to 1 / gamma. create must succeed before apply, which reallocates the
 * texture only when the screen size changes. apply leaves depth testing, blending and culling off,
 * so whatever draws next has to set the state it needs.
 */
#include "engine/sdl/GammaPass.hpp"

#include <cmath>

#include "engine/sdl/FullScreenTriangle.hpp"

namespace nw {
namespace {

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uFrame;
uniform float uInvGamma;
out vec4 fragColor;
void main() {
    vec3 c = texture(uFrame, vUv).rgb;
    fragColor = vec4(pow(max(c, vec3(0.0)), vec3(uInvGamma)), 1.0);
}
)";

}  // namespace

GammaPass::~GammaPass() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GammaPass::create(std::string& error) {
    if (!program_.build(kFullScreenVertex, kFragment, error)) return false;
    invGammaLoc_ = program_.uniform("uInvGamma");
    samplerLoc_ = program_.uniform("uFrame");
    glGenVertexArrays(1, &vao_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Texels and pixels match one to one, so no filtering is wanted. The default minifying filter
    // expects mipmaps, which this texture lacks, and would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void GammaPass::apply(glm::ivec2 screen, float gamma) {
    // The test for a gamma of zero or less also guards the division below.
    if (std::fabs(gamma - 1.0f) < 1e-3f || gamma <= 0.0f || screen.x <= 0 || screen.y <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (size_ != screen) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, screen.x, screen.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        size_ = screen;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, screen.x, screen.y);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glUniform1i(samplerLoc_, 0);
    // At gamma 2 the exponent is 0.5, so a channel of 0.25 becomes 0.5 while 0 and 1 stay put.
    glUniform1f(invGammaLoc_, 1.0f / gamma);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace nw
