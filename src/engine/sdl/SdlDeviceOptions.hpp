#pragma once
// What the window device needs to know of the command line; app/ fills it from its own options.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"

namespace nw {

struct SdlDeviceOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;        // wait for the display between frames
    float quitAfter = 0.0f;   // close by itself after this much game time (0: never)
    std::string captureFile;  // write the last frame here as PNG before closing
    std::string script;       // scenario to play, each of its frames shown (empty: free play)
    float dt = 1.0f / 60.0f;  // a scenario's frame time
    bool stats = false;       // print start-up time, frame rate and memory
    // The window's icon, a square of RGBA pixels, top row first; drawn once the window shows (empty:
    // none).
    std::function<std::vector<unsigned char>()> icon;
    // The device's safe area for a drawing buffer of that size, asked each frame (empty: none).
    std::function<SafeAreaInsets(int width, int height)> safeArea;
    // Loads the first scene, called once the window shows its first (cleared) frame (empty: the
    // engine's scene is already there).
    std::function<void()> loadScene;
};

}  // namespace nw
