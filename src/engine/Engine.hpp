#pragma once
// The engine: the current scene, the clock, input, random numbers, the log, folders and services.
// A device (real or headless) owns an Engine and calls frame() once per frame with the frame time.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DeviceSettings.hpp"
#include "engine/FrameBudget.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Random.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Services.hpp"
#include "engine/Time.hpp"

namespace nw {

class AudioDevice;
class AudioSource;
class ReverbZone;

#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
inline constexpr bool kDesktop = false;
#else
inline constexpr bool kDesktop = true;
#endif

// What the device keeps clear at each edge of the screen, in pixels: a notch, rounded corners, a
// gesture bar. Elements stay inside; backgrounds still cover the whole screen. Zero on the desktop.
struct SafeAreaInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct Screen {
    Screen() = default;
    Screen(int w, int h, SafeAreaInsets safe = {}) : width(w), height(h), safeArea(safe) {}
    int width = 1280, height = 720;
    SafeAreaInsets safeArea;
};

class Engine final {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using RenderHook = std::function<void(Scene&)>;

    Engine();
    ~Engine();

    // --- scenes ---
    void registerScene(const std::string& name, SceneBuilder builder);
    // Runs after the builder of every scene, before it loads: what all scenes have in common.
    void setSceneDressing(SceneBuilder dressing) { dressing_ = std::move(dressing); }
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> sceneNames() const;  // every registered scene, by name
    // Deferred to the end of the frame; the last request of a frame wins.
    void loadScene(const std::string& name);
    // Immediate, for starting a run (before the first frame).
    void loadSceneNow(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    const std::string& pendingScene() const { return pending_; }

    // --- one frame: start-ups, physics, input, update, routines, late update, render, flush, load ---
    void frame(float dt);
    static constexpr float kFixedStep = 0.02f;
    // Each frame's logic and render time (the device adds the whole frame's): --stats reads it.
    FrameBudget& frameBudget() { return budget_; }

    // --- pause: game time stands still; only components that run while paused think ---
    // Paused, a frame runs no physics and no other component's start, update or routine, and the
    // sound device holds what plays. A scene load always starts running.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // --- leaving the game (the desktop's Quit); the device ends its loop at the end of the frame ---
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }
    // Phones close apps themselves: the game offers no Quit there.
    static constexpr bool kOffersQuit = kDesktop;

    // --- the surface components read ---
    Time& time() { return time_; }
    Log& log() { return log_; }
    Input& input() { return input_; }
    RandomSource& random() { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> r) { random_ = std::move(r); }
    Services& services() { return services_; }
    Paths& paths() { return paths_; }
    Screen& screen() { return screen_; }
    DeviceSettings& deviceSettings() { return deviceSettings_; }
    AudioDevice* audio() const { return audio_; }
    void setAudio(AudioDevice* device) {
        audio_ = device;
        reverb_ = 0.0f;  // a new device starts dry
    }
    void setRenderHook(RenderHook hook) { render_ = std::move(hook); }
    // The sounds started this frame so far (captions of sounds read them in their late update).
    const std::vector<Ref<AudioSource>>& soundsStarted() const { return soundsStarted_; }
    void noteSoundStarted(AudioSource& source);
    // A spatial source that started: placed for the device now, and after every late update while it plays.
    void noteSpatialSound(AudioSource& source);
    void noteReverbZone(ReverbZone& zone);

    std::shared_ptr<RenderTarget> getTemporaryTarget(int width, int height, int depthBits);
    void releaseTemporaryTarget(const std::shared_ptr<RenderTarget>& target);

    // The guard: runs fn; an exception becomes one log line naming `where`, and the game goes on.
    template <class Fn>
    bool guard(const char* where, const Component* c, Fn&& fn) noexcept;

private:
    void processInput();
    void placeSounds();
    void updateReverb(const Transform* ears);
    void placeSound(const AudioSource& source, const Transform* ears);
    void dispatchPointer(const InputEvent& e);
    GameObject* hitTest(glm::vec2 screenPos) const;
    void logFailure(const char* where, const Component* c, const char* what) noexcept;
    static constexpr std::size_t kMaxDistinctFailures = 4096;
    std::set<std::string> failuresLogged_;  // this scene's failure lines so far

    std::map<std::string, SceneBuilder> builders_;
    SceneBuilder dressing_;
    std::unique_ptr<Scene> scene_;
    std::string pending_;
    Time time_;
    Log log_;
    Input input_;
    std::unique_ptr<RandomSource> random_;
    Services services_;
    Paths paths_;
    Screen screen_;
    DeviceSettings deviceSettings_;
    bool paused_ = false;
    bool quitRequested_ = false;
    AudioDevice* audio_ = nullptr;
    RenderHook render_;
    std::vector<Ref<AudioSource>> soundsStarted_;
    std::vector<Ref<AudioSource>> spatialPlaying_;
    std::vector<Ref<ReverbZone>> reverbZones_;
    float reverb_ = 0.0f;  // what the device was last told
    float physicsDebt_ = 0.0f;
    FrameBudget budget_;
    std::map<int, Ref<Component>> pointerTargets_;  // pointer id -> element it pressed
};

template <class Fn>
bool Engine::guard(const char* where, const Component* c, Fn&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        logFailure(where, c, e.what());
    } catch (...) {
        logFailure(where, c, "unknown error");
    }
    return false;
}

}  // namespace nw
