#pragma once
// Walking a screen's buttons with the arrow keys or a gamepad (see interaction/MenuFocus): placed
// last by a builder, over the canvases it names, with the buttons that gamepad B presses to back out.
#include <string>
#include <vector>

#include "engine/Scene.hpp"

namespace nw::kit {

// `covers` name screens (a loading screen) under which the keys do nothing.
void keyboardFocus(Scene& scene, const std::vector<GameObject*>& roots, const std::vector<std::string>& backs = {},
                   const std::vector<std::string>& covers = {});

}  // namespace nw::kit
