#pragma once
// The real device: a window with OpenGL ES rendering, sound, text and touch/mouse/keyboard/gamepad
// input, driving the engine once a frame with the real frame time. Only app/ names it.
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/MixerAudio.hpp"
#include "engine/sdl/SdlDeviceOptions.hpp"
#include "engine/sdl/SdlInput.hpp"
#include "engine/sdl/SdlLogBridge.hpp"
#include "engine/sdl/SdlPngEncoder.hpp"
#include "engine/sdl/SdlSession.hpp"
#include "engine/sdl/SdlWindow.hpp"

namespace nw {

class Engine;

// Plays until the window closes (exit code 0), the quit-after time runs out, or the script ends.
int runSdlGame(Engine& engine, const SdlDeviceOptions& options);

class SdlDevice final {
public:
    static constexpr float kLongestFrameSeconds = 0.1f;  // a stall must not throw the game ahead
    static constexpr int kWarmUpFrames = 10;             // left out of the frame-rate figure

    SdlDevice(Engine& engine, const SdlDeviceOptions& options);
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    ~SdlDevice();

    bool start(std::string& error);
    int playFree();    // frames timed by the real clock
    int playScript();  // a scenario script, each of its frames shown

private:
    // The window's first frame, before the scene loads: black instead of whatever its memory held.
    void showClearedFrame();
    void openAudio();  // the game plays on without sound, saying why once
    void pollEvents();
    void step(float dt, bool capture);
    void applySettings();  // what the player set: the window's mode, the captured mouse, loudness
    void capture();
    void noteFrame();
    void reportStats() const;

    Engine& engine_;
    const SdlDeviceOptions options_;  // a copy: nothing ties the device to its caller's options
    SdlLogBridge logBridge_;          // outlives the session, whose shutdown may still say something
    // Declared first, gone last: everything below needs SDL up.
    SdlSession session_;
    SdlWindow window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<SdlInput> input_;
    SdlPngEncoder png_;
    bool quit_ = false;
    unsigned long long lastPresent_ = 0;
    std::vector<double> frameSeconds_;
};

}  // namespace nw
