#include "engine/sdl/LensPass.hpp"

#include <algorithm>

namespace nw {
namespace {

// One triangle covering the screen, its corners made from the vertex id: no buffer needed.
const char* kVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform float uVignette;  // 0: none; 1: the corners go black
uniform float uGrain;     // the grain's full swing, in colour units
uniform float uSeed;
uniform float uAspect;
out vec4 fragColor;
float noise(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
void main() {
    vec3 c = texture(uPicture, vUv).rgb;
    vec2 off = (vUv - 0.5) * vec2(uAspect, 1.0);
    float edge = length(off) / length(vec2(uAspect, 1.0) * 0.5);  // 0 in the middle, 1 in a corner
    c *= 1.0 - uVignette * smoothstep(0.35, 1.0, edge);
    c += (noise(gl_FragCoord.xy + uSeed) - 0.5) * uGrain;
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace

LensPass::~LensPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool LensPass::create(std::string& error) {
    if (!program_.build(kVertex, kFragment, error)) return false;
    samplerLoc_ = program_.uniform("uPicture");
    vignetteLoc_ = program_.uniform("uVignette");
    grainLoc_ = program_.uniform("uGrain");
    seedLoc_ = program_.uniform("uSeed");
    aspectLoc_ = program_.uniform("uAspect");
    glGenVertexArrays(1, &vao_);
    return true;
}

void LensPass::draw(GLuint picture, glm::ivec2 screen, float vignette, float grain, unsigned frame) {
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glUniform1i(samplerLoc_, 0);
    glUniform1f(vignetteLoc_, std::clamp(vignette, 0.0f, 1.0f));
    glUniform1f(grainLoc_, std::clamp(grain, 0.0f, 1.0f));
    // A new pattern each frame, far enough along that no two frames' grains line up.
    glUniform1f(seedLoc_, static_cast<float>(frame % 1024u) * 37.0f);
    glUniform1f(aspectLoc_, static_cast<float>(screen.x) / static_cast<float>(std::max(1, screen.y)));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace nw
