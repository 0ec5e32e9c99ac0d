#pragma once
// The click-then-load routine of the buttons that leave for another scene: play the click, wait
// while it plays (checked once per frame), then load the scene.
#include <string>

#include "engine/Audio.hpp"
#include "engine/Routine.hpp"

namespace nw {

class Engine;

Routine ClickThenLoad(Engine* engine, Ref<AudioSource> sound_button, std::string sceneName);

}  // namespace nw
