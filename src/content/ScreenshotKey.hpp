#pragma once
// The screenshot key in every scene that has a camera.
#include "engine/Scene.hpp"

namespace nw {

// Unless the builder placed its own, puts the capture on the scene's main camera (the one named
// "Main Camera", else the first) and the key watcher beside it. A scene without a camera gets nothing.
void addScreenshotKey(Scene& scene);

}  // namespace nw
