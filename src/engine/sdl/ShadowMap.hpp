#pragma once
// One spot light's shadow: the depth of what it lights, seen from the light, in a depth texture that
// the lit shader compares against (with the driver's own smoothing of its 2x2 neighbours). Only depth
// is drawn, and only the shapes in the light's cone, so it costs a fraction of a frame; and only when the
// light or a shape it sees has moved since the map was drawn, so a still flashlight costs nothing.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/Render.hpp"

namespace nw {

class ShadowMap final {
public:
    // Texels across. The cone is narrow and the filtering smooths the edges, so this is sharp enough;
    // 1024 cost the software renderer twice as much for shadows that looked the same.
    static constexpr int kSize = 512;

    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    void create();
    // The light's view and projection: left-handed, looking along `direction`, the cone inside it.
    static glm::mat4 viewProjection(glm::vec3 position, glm::vec3 direction, float cosHalfAngle, float range);
    // From world to the map's texture coordinates and depth, 0..1 each.
    static glm::mat4 textureMatrix(const glm::mat4& viewProjection);

    struct Caster {
        glm::mat4 model{1.0f};
        MeshRenderer::Shape shape = MeshRenderer::Shape::Box;
    };
    // Whether the map must be drawn for this light (its view and projection) and these casters: true
    // unless it was last drawn for exactly these. Remembers them; needs no GL.
    bool redrawFor(const glm::mat4& viewProjection, std::span<const Caster> casters);

    // Binds the map's framebuffer, cleared, with its viewport: the caller draws the shapes' depth.
    void begin();
    GLuint texture() const { return texture_; }

private:
    GLuint framebuffer_ = 0, texture_ = 0;
    std::vector<float> drawnFor_, next_;  // the light and casters, as numbers: last drawn, and asked now
};

}  // namespace nw
