#pragma once
// The 3D pass: every active MeshRenderer, lit per pixel by the active lights that reach it, with
// distance fog into the camera's background. Where no light reaches, the house is dark. A light lights
// only inside its region, so a room's light stops at the room's walls instead of shining through them.
//
// The first spot light that casts shadows gets one shadow map, drawn before the cameras when the light or
// a shape in its cone moved. Opaque shapes are drawn nearest first in bands of distance, grouped inside a
// band by program, light list and picture (DrawBatcher): one instanced draw per group and unit shape.
// A depth-only pass before them would light each pixel once, but it costs a second geometry pass, and in
// both houses under the software renderer it cost more than it saved (a tile-based phone GPU rejects
// hidden pixels itself): it is off unless NW_DEPTH_FIRST=1 asks for it, to measure both ways. Shapes
// wholly behind the view's big boxes are not sent at all (OcclusionMask; NW_OCCLUSION=0 sends them). The
// software renderer runs a shader's light loop in full whatever the count, so each number of lights (with
// or without the shadow) has its own program, built on first use.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Aabb.hpp"
#include "engine/Render.hpp"
#include "engine/sdl/DrawBatcher.hpp"
#include "engine/sdl/GlProgram.hpp"
#include "engine/sdl/MeshLibrary.hpp"
#include "engine/sdl/OcclusionMask.hpp"
#include "engine/sdl/ShadowMap.hpp"
#include "engine/sdl/ShapeInstances.hpp"
#include "engine/sdl/SurfaceTextures.hpp"

namespace nw {

class Scene;

class WorldPass final {
public:
    static constexpr int kMaxLights = 16;  // per camera, nearest first
    // Per shape: those whose reach and region touch it.
    static constexpr int kMaxObjectLights = DrawBatcher::kMaxLights;

    bool create(std::string& error);
    void setDepthFirst(bool on) { depthFirst_ = on; }
    void setOcclusion(bool on) { occlusion_ = on; }
    void collect(const Scene& scene);  // once a frame, before the cameras draw
    // After collect: the shadowed spot light's depth (the first light that casts shadows), if one shines.
    // May leave its own framebuffer bound.
    void drawShadows();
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
        Aabb bounds{};
        float eyeDistance = 0.0f;
        DrawBatcher::State state;  // its lights (and which has the shadow map) and its surface picture
        float texScale = 0.0f;     // the picture's tiles per metre
    };
    struct LightItem {
        glm::vec3 position{0.0f}, direction{0.0f, 0.0f, 1.0f}, color{1.0f};
        float range = 1.0f;
        glm::vec2 cone{-2.0f, -1.9f};  // cosines of the outer and inner half angles; a point light: all round
        Aabb region{};                 // never empty here: the light's own, or all the world
        bool shadowed = false;         // the one light with the shadow map
    };
    struct Lit {  // one program: a fixed number of lights
        GlProgram program;
        GLint viewProj = -1, eye = -1, fogColor = -1, fogDensity = -1, lightPos = -1, lightDir = -1,
              lightColor = -1, lightRange = -1, lightCone = -1, lightBoxMin = -1, lightBoxMax = -1;
        GLint surface = -1;                                         // the surface picture
        GLint shadowMatrix = -1, shadowMap = -1, shadowLight = -1;  // the flashlight's shadow
        unsigned preparedFor = 0;  // the camera draw whose shared uniforms it holds
    };
    struct Frame {
        glm::mat4 viewProj{1.0f};
        glm::vec3 eye{0.0f}, fogColor{0.0f};
        float fogDensity = 0.0f;
    };

    Lit* lit(int lights, bool shadow);
    void chooseLights(glm::vec3 eye);
    static bool reaches(const LightItem& light, const Item& item);
    void cull(std::vector<Item>& items, const glm::mat4& viewProj, glm::vec3 eye, std::vector<Item*>& out);
    // Leaves out of `visible` what the view's big opaque boxes hide (opaque: they are the occluders).
    void occlude(std::vector<Item*>& visible, bool opaque, const Frame& frame);
    // Each shape's light list (and which of them has the shadow map), for the shapes that are drawn.
    void chooseShapeLights(const std::vector<Item*>& visible);
    enum class Batching { DepthOnly, Grouped, AsGiven };
    // Orders `items` into the batcher's runs and streams their instances in that order.
    void stage(const std::vector<Item*>& items, Batching batching);
    void fillDepth(const std::vector<Item*>& items, const glm::mat4& viewProj);
    void drawItems(const std::vector<Item*>& items, const Frame& frame, Batching batching);
    void prepare(Lit& program, const Frame& frame, bool shadowed);  // the camera's uniforms, once a draw
    void bindLights(const Item& item, Lit& program);

    static constexpr int kShadowUnit = 3;  // the shadow map's texture unit, clear of any colour texture
    std::array<std::array<std::unique_ptr<Lit>, kMaxObjectLights + 1>, 2> lit_;  // [shadowed][lights]
    GlProgram depthProgram_;
    GLint depthViewProj_ = -1;
    MeshLibrary meshes_;
    ShapeInstances instances_;
    DrawBatcher batcher_;
    std::vector<DrawBatcher::Entry> entries_;
    SurfaceTextures surfaces_;
    std::vector<Item> opaque_, transparent_;
    std::vector<LightItem> lights_;
    int lightCount_ = 0;
    unsigned drawNumber_ = 0;
    bool depthFirst_ = false;
    bool occlusion_ = true;
    OcclusionMask mask_;
    std::vector<Item*> visible_;
    std::unique_ptr<ShadowMap> shadow_;
    glm::mat4 shadowMatrix_{1.0f};
    bool shadowReady_ = false;  // the map holds this frame's shadow
    std::vector<Item*> casters_;
    std::vector<ShadowMap::Caster> casterShapes_;
};

}  // namespace nw
