#pragma once
// The vertex shader of every full-screen pass: one triangle covering the screen, its corners made from
// the vertex id, so no buffer is needed. `vUv` runs 0..1 across the screen.

namespace nw {

inline constexpr const char* kFullScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace nw
