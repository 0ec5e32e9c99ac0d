/*
 * Owns the current scene and drives it frame by frame: starts, physics, input, updates, routines,
 * late updates, sound placement, rendering, and then the removal of destroyed objects. Scene
 * changes requested along the way wait until the end of the frame, when no component is running
 * any more. Pointer events go to the topmost element that handles them, and the release goes to
 * the element that took the press. Sounds and reverb zones register themselves here and are held
 * by Refs, so destroyed ones drop out of the lists.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <chrono>

#include "engine/Audio.hpp"
#include "engine/Transform.hpp"
#include "engine/Ui.hpp"

namespace nw {

Engine::Engine() : random_(std::make_unique<SeededRandom>(0)) {}

Engine::~Engine() {
    scene_.reset();  // components may still talk to the engine while the scene unloads
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : builders_) names.push_back(name);
    return names;
}

// Only notes the name; frame() does the load at its end. A later request in the same frame
// replaces an earlier one.
void Engine::loadScene(const std::string& name) {
    pending_ = name;
}

// Replaces the scene on the spot, destroying the old one with all its components, so a component's
// hook must use loadScene() instead. An unknown name is logged and leaves the current scene
// running.
void Engine::loadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        log_.error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return;
    }
    // Presses still held belong to elements of the old scene; without an entry their releases go
    // nowhere.
    pointerTargets_.clear();
    failuresLogged_.clear();  // a new scene: its failures are news again
    setPaused(false);
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, name);
    physicsDebt_ = 0.0f;
    const SceneBuilder& build = it->second;
    // A builder that throws costs one log line, and the scene still loads with what was built up
    // to then.
    guard("scene builder", nullptr, [&] { build(*scene_); });
    if (dressing_) guard("scene dressing", nullptr, [&] { dressing_(*scene_); });
    scene_->load();
}

void Engine::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (audio_) audio_->setPaused(paused);
    log_.write(paused ? "Game paused" : "Game resumed");
}

void Engine::noteSoundStarted(AudioSource& source) {
    soundsStarted_.emplace_back(&source);
}

void Engine::noteSpatialSound(AudioSource& source) {
    // A source played again while it is still listed must not be entered twice, or it would be
    // placed twice a frame.
    if (std::none_of(spatialPlaying_.begin(), spatialPlaying_.end(),
                     [&](const Ref<AudioSource>& s) { return s.get() == &source; }))
        spatialPlaying_.emplace_back(&source);
    // Placed at once, so the sound does not begin in the middle and move to its side at the end of
    // the frame.
    if (scene_) placeSound(source, listenerIn(*scene_));
}

void Engine::placeSound(const AudioSource& source, const Transform* ears) {
    if (!audio_) return;
    // No listener (a screen without a camera): heard as it is, in the middle.
    const SoundPlacement p =
        ears ? nw::placeSound({ears->position(), ears->right(), ears->forward()},
                              source.transform().position(), source.nearMetres, source.farMetres)
             : SoundPlacement{};
    audio_->place(source, p);
}

void Engine::placeSounds() {
    std::erase_if(spatialPlaying_, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
    // A reverb that is still on keeps this going even with both lists empty, so that
    // updateReverb() can bring it back to 0.
    if (!scene_ || (spatialPlaying_.empty() && reverbZones_.empty() && reverb_ == 0.0f)) return;
    const Transform* ears = listenerIn(*scene_);
    for (const Ref<AudioSource>& s : spatialPlaying_) placeSound(*s, ears);
    updateReverb(ears);
}

void Engine::noteReverbZone(ReverbZone& zone) {
    reverbZones_.emplace_back(&zone);
}

// Where zones overlap the strongest counts; they do not add up. The device hears of it only when
// the value changes.
void Engine::updateReverb(const Transform* ears) {
    std::erase_if(reverbZones_, [](const Ref<ReverbZone>& z) { return !z; });
    float wet = 0.0f;
    for (const Ref<ReverbZone>& z : reverbZones_)
        if (ears && z->isActiveAndEnabled() && z->region.contains(ears->position()))
            wet = std::max(wet, z->wet);
    if (wet == reverb_) return;
    reverb_ = wet;
    if (audio_) audio_->setReverb(wet);
}

void Engine::requestQuit() {
    quitRequested_ = true;
    log_.write("Quit requested");
}

namespace {
double secondsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}
}  // namespace

void Engine::frame(float dt) {
    if (!scene_) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    // Pausing takes effect from the next frame: the frame that paused has run with its time.
    const bool paused = paused_;
    time_.advance(dt, paused);
    // Stays valid only until loadSceneNow() below replaces the scene; nothing after that may use
    // it.
    Scene& s = *scene_;
    s.runStarts(paused);
    if (!paused) {
        physicsDebt_ += dt;
        int steps = 0;
        constexpr int kMaxSteps = 8;  // a long stall must not spiral into ever more physics
        // The small allowance lets a debt that rounding left just short of a full step still count
        // as one. What remains below a step is carried into the next frame.
        while (physicsDebt_ + 1e-6f >= kFixedStep && steps < kMaxSteps) {
            s.runPhysicsStep(kFixedStep);
            physicsDebt_ -= kFixedStep;
            ++steps;
        }
        // The rest of a long stall is dropped: the simulation then lags behind real time instead
        // of catching up over later frames.
        if (steps == kMaxSteps) physicsDebt_ = 0.0f;
    }
    processInput();
    s.runUpdates(paused);
    s.runRoutines(paused);
    s.runLateUpdates(paused);
    // After the late updates, so sounds are placed from where the listener and the sources ended
    // up this frame.
    placeSounds();
    const Clock::time_point renderStarted = Clock::now();
    if (render_) {
        render_(s);
    } else {
        // Without a renderer the cameras' onPostRender hooks still run, so logic that hangs on
        // them works the same.
        for (Camera* cam : s.cameras())
            if (cam->isActiveAndEnabled()) s.runPostRender(cam->gameObject());
    }
    const Clock::time_point renderEnded = Clock::now();
    s.flushDestroyed();
    input_.endFrame();
    soundsStarted_.clear();
    if (!pending_.empty()) {
        // Copied and cleared before the load, so a request made while the new scene is being built
        // survives until the next frame.
        const std::string next = pending_;
        pending_.clear();
        loadSceneNow(next);
    }
    budget_.noteRender(secondsBetween(renderStarted, renderEnded));
    // Logic is everything outside rendering, including the removal of destroyed objects and a
    // scene load.
    budget_.noteLogic(secondsBetween(started, renderStarted) + secondsBetween(renderEnded, Clock::now()));
}

void Engine::processInput() {
    for (const InputEvent& e : input_.takeEvents()) {
        // Applied one by one, so each handler sees the input as it stood at its own event, not
        // after the whole batch.
        input_.apply(e);
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerUp:
                dispatchPointer(e);
                break;
            case InputEvent::Kind::Press:
                // The button may have been destroyed, hidden or locked since the event was queued,
                // so its state is checked at delivery.
                if (Button* b = e.button.get(); b && b->isActiveAndEnabled() && b->interactable && b->onClick)
                    guard("press", b, [&] { b->onClick(); });
                break;
            default:
                break;
        }
    }
}

namespace {
// Lists a parent before its children, which is the order they are drawn in. An inactive or doomed
// object takes its whole subtree out.
void collectUi(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy() || o.markedForDestroy()) return;
    if (o.getComponent<RectTransform>()) out.push_back(&o);
    for (GameObject* c : o.children()) collectUi(*c, out);
}
}  // namespace

GameObject* Engine::hitTest(glm::vec2 p) const {
    // Draw order is hierarchy order under each canvas, canvases by sort order; the last hit is on top.
    std::vector<GameObject*> roots;
    for (const auto& o : scene_->objects())
        if (!o->parent() && o->getComponent<Canvas>()) roots.push_back(o.get());
    // Stable, so canvases with the same sort order keep their order in the scene.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
    });
    std::vector<GameObject*> order;
    for (GameObject* r : roots) collectUi(*r, order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        if (!o->getComponent<RectTransform>()->screenRect().contains(p)) continue;
        // An element under the point without an active handler does not block it; the search goes
        // on to what lies beneath.
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && c->handlesPointer()) return o;
    }
    return nullptr;
}

void Engine::dispatchPointer(const InputEvent& e) {
    const PointerEvent pe{e.pointerId, e.position};
    if (e.kind == InputEvent::Kind::PointerDown) {
        GameObject* target = hitTest(e.position);
        if (!target) return;
        // Gathered as Refs before any call, because a handler may destroy or disable the others;
        // each is checked again just before its turn.
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (c->handlesPointer()) handlers.emplace_back(c.get());
        // One handler stands for the whole element: the release finds the object through it and
        // gathers the handlers anew.
        if (!handlers.empty()) pointerTargets_[e.pointerId] = handlers.front();
        for (auto& h : handlers)
            if (Component* c = h.get(); c && c->isActiveAndEnabled())
                guard("onPointerDown", c, [&] { c->onPointerDown(pe); });
        return;
    }
    auto it = pointerTargets_.find(e.pointerId);
    if (it == pointerTargets_.end()) return;
    Component* first = it->second.get();
    // Erased before the handlers run; each press gets at most one release.
    pointerTargets_.erase(it);
    if (!first) return;
    // The element that took the press hears the release, wherever the pointer lifts.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : first->gameObject().components())
        if (c->handlesPointer()) handlers.emplace_back(c.get());
    // Unlike a press, the release also reaches handlers that are disabled by now.
    for (auto& h : handlers)
        if (Component* c = h.get()) guard("onPointerUp", c, [&] { c->onPointerUp(pe); });
}

std::shared_ptr<RenderTarget> Engine::getTemporaryTarget(int width, int height, int depthBits) {
    auto t = std::make_shared<RenderTarget>();
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    t->depthBits = depthBits;
    // Four bytes per pixel, all zero. The cast comes first so that the product is computed in
    // size_t and not in int.
    t->rgba.assign(static_cast<std::size_t>(t->width) * t->height * 4, 0);
    return t;
}

void Engine::releaseTemporaryTarget(const std::shared_ptr<RenderTarget>&) {}

// Reports a failure without ever throwing one itself: an error while building the line is
// swallowed.
void Engine::logFailure(const char* where, const Component* c, const char* what) noexcept {
    try {
        std::string line = "Error in ";
        if (c) {
            line += c->typeName();
            line += ".";
        }
        line += where;
        if (c) line += " on '" + c->gameObject().name() + "'";
        line += ": ";
        line += what;
        // One line per distinct failure in a scene: an update that throws every frame is one line,
        // not sixty a second. Bounded, should a scene fail in endlessly new ways.
        if (failuresLogged_.size() >= kMaxDistinctFailures) failuresLogged_.clear();
        // The whole text is the key, so the same error on two differently named objects gives two
        // lines.
        if (!failuresLogged_.insert(line).second) return;
        log_.error(line);
    } catch (...) {
    }
}

}  // namespace nw
