#include "content/Scenes.hpp"

namespace nw {

void registerScenes(Engine& engine) {
    engine.registerScene(kBootScene, buildBootScene);
    engine.registerScene("Language", buildLanguageScene);
    engine.registerScene("House", buildHouseScene);
    if (!engine.hasScene("Menu")) engine.registerScene("Menu", buildMenuPlaceholderScene);
}

}  // namespace nw
