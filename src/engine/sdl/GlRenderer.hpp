#pragma once
// Draws a frame: each active camera in depth order — to the screen, or into its render target, whose
// pixels are read back before the camera's post-render hooks run — then the on-screen elements, then
// the brightness curve over all of it. Below a render scale of 1 the screen cameras draw into the view
// target, which the lens pass scales up onto the screen; the lens pass gives the night look either way.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/GammaPass.hpp"
#include "engine/sdl/LensPass.hpp"
#include "engine/sdl/UiPass.hpp"
#include "engine/sdl/ViewTarget.hpp"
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
    // `view` is the screen's picture: the screen itself (framebuffer 0) or the view target.
    void drawCamera(Camera& camera, GLuint viewFramebuffer, glm::ivec2 view);

    Engine& engine_;
    WorldPass world_;
    UiPass ui_;
    GammaPass gamma_;
    ViewTarget view_;
    LensPass lens_;
    unsigned frames_ = 0;
    std::map<const RenderTarget*, Offscreen> offscreen_;
};

}  // namespace nw
