/*
 * Turns a key press into a capture request through the static entry point, which throws when no
 * handler is registered.
 */
#include "frontend/screenshot/GameHandler.hpp"

#include "engine/Engine.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {

void GameHandler::update() {
    if (!engine().input().keyDown(kKey)) return;
    const Screen& screen = engine().screen();
    ScreeshotHandler::TakeScreenshot_Static(screen.width, screen.height);
}

}  // namespace nw
