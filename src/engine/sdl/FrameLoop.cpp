#include "engine/sdl/FrameLoop.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace nw {

#ifdef __EMSCRIPTEN__
namespace {
std::function<bool()>& currentFrame() {
    static std::function<bool()> frame;
    return frame;
}

// The game ended itself (Quit): a tab cannot close itself, so the page is told (web/page.js).
void browserFrame() {
    if (currentFrame()()) return;
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.onGameEnded) Module.onGameEnded();
    });
}
}  // namespace

void runFrameLoop(std::function<bool()> frame) {
    currentFrame() = std::move(frame);
    // 0 frames a second: the browser's animation frames, which follow the display.
    emscripten_set_main_loop(&browserFrame, 0, 1);
}
#else
void runFrameLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}
#endif

}  // namespace nw
