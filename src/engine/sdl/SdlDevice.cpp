/*
 * Runs the engine in an SDL window. start() brings up video, window, renderer, input and sound,
 * and gives the engine a render hook; then playFree() runs frames by the clock, or playScript()
 * lets a scenario ask for them. Both go through pollEvents() and step(), which hands the engine
 * its screen and input, advances it, applies changed settings and presents. quit_ stops the frames
 * in either mode, whether the window or the engine asked for it. The time between presents is
 * gathered for the closing statistics.
 */
#include "engine/sdl/SdlDevice.hpp"

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/headless/ScenarioRunner.hpp"
#include "engine/sdl/FrameLoop.hpp"

namespace nw {
namespace {

double secondsSince(unsigned long long counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// How long this process has existed (the kernel counts in clock ticks, so to about 10 ms).
double processAgeSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    // The process name stands in brackets and may itself contain spaces or brackets, so fields are
    // counted from the last closing one.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // The first field after the name is number 3, so the loop ends with number 22 in hand: the
    // start time in ticks since boot. At 100 ticks a second, 12345 means 123.45 s; if the boot
    // clock reads 125.00 the age is 1.55 s.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

}  // namespace

int runSdlGame(Engine& engine, const SdlDeviceOptions& options) {
    // On the heap: in the browser the frames run after this call has left, and its stack frame is
    // reused by then (main's own frame, with the engine, stays).
    auto device = std::make_unique<SdlDevice>(engine, options);
    std::string error;
    if (!device->start(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return options.script.empty() ? device->playFree() : device->playScript();
}

SdlDevice::SdlDevice(Engine& engine, const SdlDeviceOptions& options)
    : engine_(engine), options_(options), logBridge_(engine.log()) {}

SdlDevice::~SdlDevice() {
    // The engine outlives the device: leave it nothing that points here.
    engine_.setRenderHook({});
    engine_.setAudio(nullptr);
    engine_.services().provide<ImageEncoder>(nullptr);
}

// The order matters: the window brings the GL context that the cleared frame, glGetString and the
// renderer need, and a frame is on screen before the slower loading begins. A failure here ends
// the start, except for sound, which openAudio() lets go with a warning.
bool SdlDevice::start(std::string& error) {
    if (!session_.startVideo(error)) return false;
    if (!window_.open("Nightwake", {options_.width, options_.height}, options_.fullscreen, options_.vsync,
                      error))
        return false;
    showClearedFrame();
    if (!session_.startRest(error)) return false;
    logBridge_.catchAlsa();
    if (options_.loadScene) options_.loadScene();
    if (options_.icon) window_.setIcon(options_.icon());
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* driver = SDL_GetCurrentVideoDriver();
    engine_.log().write(std::string("video: ") + (driver ? driver : "none") +
                        ", renderer: " + (renderer ? renderer : "unknown"));
    // Benchmarks read this line: a figure from an off-screen driver is not a window's.
    if (options_.stats)
        std::cout << "stats: video=" << (driver ? driver : "none")
                  << " renderer=" << (renderer ? renderer : "unknown") << std::endl;
    // The option can turn fullscreen on but not off. It is written into the settings because
    // applySettings() would otherwise take the window back out of fullscreen on the first frame.
    engine_.deviceSettings().fullscreen = options_.fullscreen || engine_.deviceSettings().fullscreen;
    renderer_ = std::make_unique<GlRenderer>(engine_);
    if (!renderer_->create(engine_.paths().font(), error)) return false;
    input_ = std::make_unique<SdlInput>(engine_.input());
    openAudio();
    engine_.services().provide<ImageEncoder>(&png_);
    engine_.setRenderHook([this](Scene& scene) { renderer_->render(scene); });
    // Set last, so the first frame's measured time leaves out the loading above.
    lastPresent_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlDevice::showClearedFrame() {
    // Black: what every screen clears to before it draws, and every camera's background.
    const glm::ivec2 size = window_.drawableSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window_.present();
    if (options_.stats)
        std::cout << "stats: first-frame-ms=" << static_cast<long>(processAgeSeconds() * 1000.0) << std::endl;
}

// Missing sound is no reason to stop: audio_ stays null, and step() and applySettings() test for
// that.
void SdlDevice::openAudio() {
    if (!session_.hasAudio()) {
        engine_.log().warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    audio_ = std::make_unique<MixerAudio>();
    std::string soundError;
    if (!audio_->open(soundError)) {
        engine_.log().warning(soundError);
        audio_.reset();
        return;
    }
    engine_.setAudio(audio_.get());
    engine_.log().write(std::string("audio: ") + SDL_GetCurrentAudioDriver());
}

void SdlDevice::pollEvents() {
    SDL_Event e;
    const glm::ivec2 window = window_.size(), screen = window_.drawableSize();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        // Only the setting flips here; applySettings() switches the window later in the frame.
        // Repeats are ignored, so holding the key toggles once.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            DeviceSettings& s = engine_.deviceSettings();
            s.fullscreen = !s.fullscreen;
        }
        input_->handle(e, window, screen);
    }
}

// Compares the wish with the actual state of window and mouse, so SDL is called only on a change.
// Losing the input focus releases the mouse, and regaining it captures it again.
void SdlDevice::applySettings() {
    const DeviceSettings& s = engine_.deviceSettings();
    if (s.fullscreen != window_.fullscreen()) window_.setFullscreen(s.fullscreen);
    // The captured mouse turns the view only while the game runs; paused, the pointer is the player's.
    const bool capture =
        s.mouseLook && !engine_.paused() && (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_INPUT_FOCUS);
    if (capture != static_cast<bool>(SDL_GetRelativeMouseMode()))
        SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    if (audio_) audio_->setLevels(s.masterVolume, s.effectsVolume);
}

void SdlDevice::step(float dt, bool captureThis) {
    const glm::ivec2 screen = window_.drawableSize();
    // Never below 1, so that a window with no drawable area gives the engine no zero to divide by.
    engine_.screen().width = std::max(1, screen.x);  // the safe area comes from the platform
    engine_.screen().height = std::max(1, screen.y);
    if (options_.safeArea)
        engine_.screen().safeArea = options_.safeArea(engine_.screen().width, engine_.screen().height);
    input_->updateSticks();
    engine_.frame(dt);
    if (engine_.quitRequested()) quit_ = true;
    // After the engine's frame, so settings it changed count at once, and before the audio update,
    // so new levels reach the channels in the same frame.
    applySettings();
    if (audio_) audio_->update();
    // Before present(): once the buffers are swapped, the back buffer's contents are no longer
    // defined.
    if (captureThis) capture();
    window_.present();
    noteFrame();
}

void SdlDevice::noteFrame() {
    const unsigned long long now = SDL_GetPerformanceCounter();
    if (frameSeconds_.empty() && options_.stats)
        std::cout << "stats: first-scene-frame-ms=" << static_cast<long>(processAgeSeconds() * 1000.0)
                  << std::endl;
    // Measured from present to present, so waiting for vsync is included.
    const double seconds =
        static_cast<double>(now - lastPresent_) / static_cast<double>(SDL_GetPerformanceFrequency());
    frameSeconds_.push_back(seconds);
    engine_.frameBudget().noteFrame(seconds);
    lastPresent_ = now;
}

void SdlDevice::capture() {
    if (options_.captureFile.empty()) return;
    const Screen& s = engine_.screen();
    std::string error;
    if (!png_.writePng(options_.captureFile, s.width, s.height, GlRenderer::readPixels(s.width, s.height),
                       error))
        std::cerr << "cannot write " << options_.captureFile << ": " << error << "\n";
}

int SdlDevice::playFree() {
    // The loop's state lives in the frame itself: in the browser this function's frame is gone
    // before the first one runs.
    runFrameLoop([this, played = 0.0, dt = 1.0f / 60.0f,  // the first frame has none before it
                  frameStart = SDL_GetPerformanceCounter()]() mutable {
        pollEvents();
        if (quit_) return false;
        // Decided before the frame is drawn, so that the last one can be captured. With quitAfter
        // 0.04 and steps of 1/60 s, the third frame is the last: 0.033 + 0.017 passes 0.04.
        const bool last = options_.quitAfter > 0.0f && played + dt >= options_.quitAfter;
        step(dt, last);
        played += dt;
        if (last) return false;
        // The whole of the frame just finished, capped so that a long stall does not become one
        // huge step. played adds up the capped steps, so quitAfter counts game time.
        dt = std::min(kLongestFrameSeconds, static_cast<float>(secondsSince(frameStart)));
        frameStart = SDL_GetPerformanceCounter();
        return true;
    });
    reportStats();
    return 0;
}

// Each step is the length the runner passes in, not a measured one, so the script does not depend
// on the machine's speed. After a quit the driver ignores further requests for frames.
int SdlDevice::playScript() {
    ScenarioRunner runner(engine_, options_.dt, std::cout);
    runner.setFrameDriver([this](float dt) {
        pollEvents();
        if (!quit_) step(dt, false);
    });
    const ScenarioResult result = runner.runFile(options_.script);
    if (!quit_) step(options_.dt, true);  // one more frame to show and capture where the script ended
    reportStats();
    // A quit ends with 0 whatever the result says, since the script's frames stopped partway.
    if (quit_) return 0;
    if (!result.ok) {
        std::cerr << "FAILED " << result.message << "\n";
        return 1;
    }
    std::cout << "scenario passed: " << options_.script << "\n";
    return 0;
}

void SdlDevice::reportStats() const {
    if (!options_.stats) return;
    // Leaves out the warm-up frames; a run no longer than those gives an empty list and a median
    // of 0.
    std::vector<double> steady(
        frameSeconds_.begin() + std::min<std::size_t>(kWarmUpFrames, frameSeconds_.size()),
        frameSeconds_.end());
    double medianFps = 0.0;
    if (!steady.empty()) {
        // Only the middle element has to be in place, so a full sort is not needed; an even count
        // takes the upper of the two. A middle time of 0.02 s gives 50 fps.
        std::nth_element(steady.begin(), steady.begin() + steady.size() / 2, steady.end());
        medianFps = 1.0 / std::max(1e-9, steady[steady.size() / 2]);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, hence the division by 1024.
    std::cout << "stats: frames=" << frameSeconds_.size() << " median-fps=" << medianFps
              << " peak-rss-mb=" << static_cast<double>(usage.ru_maxrss) / 1024.0 << std::endl;
    std::cout << "stats: " << engine_.frameBudget().summary() << std::endl;
}

}  // namespace nw
