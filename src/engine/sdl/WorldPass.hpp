#pragma once
// The 3D pass: every active MeshRenderer, lit per pixel by the active lights nearest the camera, with
// distance fog into the camera's background. Where no light reaches, the house is dark.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Render.hpp"
#include "engine/sdl/GlProgram.hpp"
#include "engine/sdl/MeshLibrary.hpp"

namespace nw {

class Scene;

class WorldPass final {
public:
    static constexpr int kMaxLights = 16;       // per camera, nearest first
    static constexpr int kMaxObjectLights = 8;  // per shape, those whose reach touches it

    bool create(std::string& error);
    void collect(const Scene& scene);  // once a frame, before the cameras draw
    void draw(const Camera& camera, float aspect);

    // A camera's view and projection: left-handed, +z forward, as the game's transforms are.
    static glm::mat4 viewProjection(const Camera& camera, float aspect);

private:
    struct Item {
        glm::mat4 model{1.0f};
        glm::mat3 normal{1.0f};
        glm::vec4 color{1.0f};
        float emissive = 0.0f;
        MeshRenderer::Shape shape = MeshRenderer::Shape::Box;
        glm::vec3 centre{0.0f};
        float radius = 0.0f;  // of a sphere around the whole shape
        float eyeDistance = 0.0f;
    };
    struct LightItem {
        glm::vec3 position{0.0f}, direction{0.0f, 0.0f, 1.0f}, color{1.0f};
        float range = 1.0f;
        glm::vec2 cone{-2.0f, -1.9f};  // cosines of the outer and inner half angles; a point light: all round
    };
    void uploadLights(glm::vec3 eye);
    void drawItems(const std::vector<Item*>& items);
    void cull(std::vector<Item>& items, const glm::mat4& viewProj, glm::vec3 eye, std::vector<Item*>& out) const;

    GlProgram program_;
    MeshLibrary meshes_;
    std::vector<Item> opaque_, transparent_;
    std::vector<LightItem> lights_;
    int lightCount_ = 0;
    std::vector<Item*> visible_;
    struct Locations {
        GLint viewProj = -1, model = -1, normal = -1, color = -1, emissive = -1, eye = -1, fogColor = -1,
              fogDensity = -1, lightCount = -1, lightPos = -1, lightDir = -1, lightColor = -1, lightRange = -1,
              lightCone = -1, objectLights = -1, objectLightCount = -1;
    } loc_;
};

}  // namespace nw
