#include "frontend/ClickThenLoad.hpp"

#include "engine/Engine.hpp"

namespace nw {

Routine ClickThenLoad(Engine* engine, Ref<AudioSource> sound_button, std::string sceneName) {
    sound_button->play();
    // A named awaitable: GCC 12 destroys a temporary one twice, with its captures.
    WaitWhile whilePlaying = waitWhile([sound_button] { return sound_button->isPlaying(); });
    co_await whilePlaying;
    engine->loadScene(sceneName);
}

}  // namespace nw
