#pragma once
// The one place the window's frames are driven from. On the desktop a plain loop; in the browser a
// page must get each frame back before the next, so the loop is handed to it and every frame runs
// when the display asks for one (and the call does not return: the page keeps the game alive).
#include <functional>

namespace nw {

// Calls frame() until it returns false.
void runFrameLoop(std::function<bool()> frame);

}  // namespace nw
