/*
 * Runs one frame as a fixed chain: drop the offscreen buffers of dead targets, pick and sort the
 * active cameras, collect the scene and draw its shadows once, draw each camera, then lens,
 * interface and gamma. Each render target has its own framebuffer, cached by address and rebuilt
 * when the target changes. Whether any screen camera was chosen, and whether one really drew,
 * decides between the lens pass, a black clear or leaving the picture alone.
 */
#include "engine/sdl/GlRenderer.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

GlRenderer::~GlRenderer() {
    for (auto& [key, o] : offscreen_) release(o);
}

bool GlRenderer::create(const std::string& fontPath, std::string& error) {
    // Evaluation stops at the first pass that fails, so error holds that pass's message.
    if (!world_.create(error) || !ui_.create(error) || !gamma_.create(error) || !lens_.create(error))
        return false;
    // Unset leaves the world pass at its own default; any value other than "0" turns it on, even
    // an empty one.
    if (const char* depthFirst = std::getenv("NW_DEPTH_FIRST"))
        world_.setDepthFirst(std::string(depthFirst) != "0");
    if (const char* occlusion = std::getenv("NW_OCCLUSION"))  // on unless "0": to measure both ways
        world_.setOcclusion(std::string(occlusion) != "0");
    // A missing font is logged and not fatal, so it gets its own string and error stays untouched.
    std::string fontError;
    if (!ui_.openFont(fontPath, fontError)) engine_.log().write(fontError + " (text will not show)");
    return true;
}

void GlRenderer::release(Offscreen& o) {
    if (o.framebuffer) glDeleteFramebuffers(1, &o.framebuffer);
    if (o.color) glDeleteRenderbuffers(1, &o.color);
    if (o.depth) glDeleteRenderbuffers(1, &o.depth);
    o.framebuffer = o.color = o.depth = 0;
}

// Returns the cached framebuffer for a target, building it on first use or after a change of size
// or depth. The map key is a bare address, which a new target may reuse after an old one is freed;
// comparing the locked weak pointer catches that. On the rebuild path the new framebuffer is left
// bound.
GlRenderer::Offscreen& GlRenderer::offscreenFor(const std::shared_ptr<RenderTarget>& target) {
    Offscreen& o = offscreen_[target.get()];
    const bool stale = o.target.lock() != target || o.width != target->width || o.height != target->height ||
                       o.depthBits != target->depthBits;
    if (!stale && o.framebuffer) return o;
    release(o);
    o = {target, 0, 0, 0, target->width, target->height, target->depthBits};
    // Renderbuffers are enough because the picture leaves through glReadPixels and is never
    // sampled as a texture.
    glGenRenderbuffers(1, &o.color);
    glBindRenderbuffer(GL_RENDERBUFFER, o.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, o.width, o.height);
    glGenRenderbuffers(1, &o.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, o.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, o.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                          o.width, o.height);
    glGenFramebuffers(1, &o.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, o.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, o.depth);
    return o;
}

std::vector<unsigned char> GlRenderer::readPixels(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    // GL returns the bottom row first. With height 3, output row 0 comes from row 2, row 1 from
    // row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    return topDown;
}

void GlRenderer::drawCamera(Camera& camera, GLuint viewFramebuffer, glm::ivec2 view) {
    const std::shared_ptr<RenderTarget> target = camera.targetTexture;
    glm::ivec2 size = view;
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, offscreenFor(target).framebuffer);
        size = {target->width, target->height};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer);
    }
    glViewport(0, 0, size.x, size.y);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world_.draw(camera, static_cast<float>(size.x) / static_cast<float>(std::max(1, size.y)));
    // readPixels takes whatever framebuffer is bound, so this has to come before the switch back
    // to 0.
    if (target) target->rgba = readPixels(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::render(Scene& scene) {
    // The map holds only weak pointers, so a target dropped elsewhere is noticed here and its GL
    // objects are freed.
    for (auto it = offscreen_.begin(); it != offscreen_.end();) {
        if (!it->second.target.expired()) {
            ++it;
            continue;
        }
        release(it->second);
        it = offscreen_.erase(it);
    }
    const glm::ivec2 screen{engine_.screen().width, engine_.screen().height};
    std::vector<Ref<Camera>> cameras;
    bool screenCovered = false;
    for (Camera* cam : scene.cameras())  // the scene's own list: no walk over every object each frame
        if (cam->isActiveAndEnabled()) {
            cameras.emplace_back(cam);
            screenCovered = screenCovered || !cam->targetTexture;
        }
    // Cameras of equal depth keep the scene's order, so which one ends on top does not flicker
    // between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    // The last screen camera draws on top of the others: its look is the screen's.
    LensPass::Look look;
    for (const Ref<Camera>& c : cameras)
        if (!c->targetTexture) look = {c->vignette, c->grain};
    const glm::ivec2 view =
        ViewTarget::sizeFor(screen, engine_.deviceSettings().renderScaleFor(screen.x, screen.y));
    // Without a screen camera the view target would have nothing to show, so it is not bound at
    // all.
    const bool scaled = screenCovered && view != screen;
    if (scaled) view_.bind(view);
    const GLuint viewFramebuffer = scaled ? view_.framebuffer() : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!screenCovered) {  // no camera draws on the screen this frame: black under the interface
        glViewport(0, 0, screen.x, screen.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Lists and shadow maps are made once and shared by every camera of the frame, so both steps
    // come before the loop.
    world_.collect(scene);
    world_.drawShadows();
    bool viewDrawn = false;
    for (const Ref<Camera>& ref : cameras) {
        Camera* camera = ref.get();
        if (!camera || !camera->isActiveAndEnabled()) continue;  // a post-render hook may have turned it off
        drawCamera(*camera, viewFramebuffer, scaled ? view : screen);
        viewDrawn = viewDrawn || !camera->targetTexture;
        // Runs after drawCamera has filled the target's rgba, so a hook can read this frame's
        // pixels. Hooks can also change later cameras, hence the check at the top of the loop.
        scene.runPostRender(camera->gameObject());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++frames_;
    if (scaled && viewDrawn) {
        lens_.drawScaled(view_.colour(), screen, look, frames_);
    } else if (scaled) {  // every screen camera was turned off on the way: black, not last frame's picture
        glViewport(0, 0, screen.x, screen.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (viewDrawn && look.any()) {
        lens_.drawOver(screen, look, frames_);
    }
    // Comes after the lens pass so vignette and grain do not touch the interface, and before gamma
    // so brightness does.
    ui_.draw(scene, screen);
    gamma_.apply(screen, engine_.deviceSettings().gamma);
}

}  // namespace nw
