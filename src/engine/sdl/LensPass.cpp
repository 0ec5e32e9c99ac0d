/*
 * Builds two programs from one fragment source: one samples a smaller picture and writes it
 * shaded, the other writes only shade and grain and lets blending apply them to what is on the
 * screen. Each public call sets the blend state its program needs and hands over to draw, which
 * sets the uniforms and draws the triangle. Both leave blending, depth testing and culling off.
 */
#include "engine/sdl/LensPass.hpp"

#include <algorithm>

#include "engine/sdl/FullScreenTriangle.hpp"

namespace nw {
namespace {

// The body after "#define SCALED 0|1". Either way the screen ends up as picture * shade + speck: SCALED
// computes it from the picture, otherwise the blend does (source + destination * source alpha).
const char* kFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform float uVignette;  // 0: none; 1: the corners go black
uniform float uGrain;     // the brightest speck, in colour units
uniform float uSeed;
uniform float uAspect;
out vec4 fragColor;
float noise(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
void main() {
    vec2 off = (vUv - 0.5) * vec2(uAspect, 1.0);
    float edge = length(off) / length(vec2(uAspect, 1.0) * 0.5);  // 0 in the middle, 1 in a corner
    float shade = 1.0 - uVignette * smoothstep(0.35, 1.0, edge);
    float speck = noise(gl_FragCoord.xy + uSeed) * uGrain;
#if SCALED
    fragColor = vec4(texture(uPicture, vUv).rgb * shade + speck, 1.0);
#else
    fragColor = vec4(vec3(speck), shade);
#endif
}
)";

}  // namespace

LensPass::~LensPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool LensPass::Program::build(bool scaledPicture, std::string& error) {
    // GLSL requires #version to come first, so the define is slipped in between it and the shared
    // body.
    const std::string fragment =
        std::string("#version 300 es\n#define SCALED ") + (scaledPicture ? "1" : "0") + "\n" + kFragment;
    if (!program.build(kFullScreenVertex, fragment.c_str(), error)) return false;
    picture = program.uniform("uPicture");
    vignette = program.uniform("uVignette");
    grain = program.uniform("uGrain");
    seed = program.uniform("uSeed");
    aspect = program.uniform("uAspect");
    return true;
}

bool LensPass::create(std::string& error) {
    if (!scaled_.build(true, error) || !over_.build(false, error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

void LensPass::draw(const Program& p, glm::ivec2 screen, Look look, unsigned frame) {
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    p.program.use();
    // The blended variant never reads the sampler, so its location can be -1, which glUniform1i
    // ignores.
    glUniform1i(p.picture, 0);
    glUniform1f(p.vignette, std::clamp(look.vignette, 0.0f, 1.0f));
    glUniform1f(p.grain, std::clamp(look.grain, 0.0f, 1.0f));
    // A new pattern each frame, far enough along that no two frames' grains line up.
    glUniform1f(p.seed, static_cast<float>(frame % 1024u) * 37.0f);
    // The aspect makes the darkening circular on a wide screen instead of stretched with it.
    glUniform1f(p.aspect, static_cast<float>(screen.x) / static_cast<float>(std::max(1, screen.y)));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void LensPass::drawScaled(GLuint picture, glm::ivec2 screen, Look look, unsigned frame) {
    // This draw replaces every pixel, and its alpha of 1 is not a blend factor, so blending must
    // be off.
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    draw(scaled_, screen, look, frame);
}

void LensPass::drawOver(glm::ivec2 screen, Look look, unsigned frame) {
    glEnable(GL_BLEND);
    // The fragment's colour is the speck and its alpha is the shade: a screen value of 0.5 with
    // shade 0.8 and speck 0.02 ends as 0.02 + 0.5 * 0.8 = 0.42.
    glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);  // the screen's alpha stays as it was
    draw(over_, screen, look, frame);
    glDisable(GL_BLEND);
}

}  // namespace nw
