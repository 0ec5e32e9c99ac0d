#include "frontend/ClickThenLoad.hpp"

#include "engine/Engine.hpp"

namespace nw {

Routine ClickThenLoad(Engine* engine, Ref<AudioSource> sound_button, std::string sceneName) {
    sound_button->play();
    co_await waitWhile([sound_button] { return sound_button->isPlaying(); });
    engine->loadScene(sceneName);
}

}  // namespace nw
