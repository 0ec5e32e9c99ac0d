#include "content/Scenes.hpp"

namespace nw {

void registerScenes(Engine& engine) {
    engine.registerScene(kBootScene, buildBootScene);
    engine.registerScene("Language", buildLanguageScene);
    engine.registerScene("Menu", buildMenuScene);
    engine.registerScene("More", buildMoreScene);
}

}  // namespace nw
