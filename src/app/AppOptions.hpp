#pragma once
// The command line, shared by the window and the headless runner.
#include <cstdint>
#include <optional>
#include <string>

namespace nw {

struct AppOptions {
    bool headless = false;
    std::string dataDir;  // persistent data folder; empty: the XDG default
    std::optional<std::uint64_t> seed;
    float dt = 1.0f / 60.0f;  // headless frame time
    std::string scene;        // start here instead of the boot scene
    std::string script;       // scenario to play
    int width = 1280, height = 720;
    bool fullscreen = false;
    float quitAfter = 0.0f;   // window: close by itself after this much game time (0: never)
    std::string captureFile;  // window: write the last frame here as PNG before closing
    std::string ads;          // simulated ad SDK: kinds ready, "banner,video@3" (empty: nothing ever ready)
    std::string network;      // "on", "off" or "auto" (empty: "off" headless, "auto" in a window)
    bool vsync = true;        // window: wait for the display between frames
    bool stats = false;       // window: print start-up time, frame rate and memory
    std::string logLevel = "info";       // error, warning, info or debug
    std::optional<std::string> logFile;  // unset: the XDG state file in a window, none headless
};

}  // namespace nw
