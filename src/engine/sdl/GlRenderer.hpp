#pragma once
// Draws a frame: each active camera in depth order — to the screen, or into its render target, whose
// pixels are read back before the camera's post-render hooks run — then the on-screen elements.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/GammaPass.hpp"
#include "engine/sdl/UiPass.hpp"
#include "engine/sdl/WorldPass.hpp"

namespace nw {

class Engine;

class GlRenderer final {
public:
    explicit GlRenderer(Engine& engine) : engine_(engine) {}
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    bool create(const std::string& fontPath, std::string& error);
    void render(Scene& scene);

    // What the bound framebuffer holds, top row first.
    static std::vector<unsigned char> readPixels(int width, int height);

private:
    struct Offscreen {
        std::weak_ptr<RenderTarget> target;
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0, depthBits = 0;
    };
    Offscreen& offscreenFor(const std::shared_ptr<RenderTarget>& target);
    static void release(Offscreen& o);
    void drawCamera(Camera& camera, glm::ivec2 screen);

    Engine& engine_;
    WorldPass world_;
    UiPass ui_;
    GammaPass gamma_;
    std::map<const RenderTarget*, Offscreen> offscreen_;
};

}  // namespace nw
