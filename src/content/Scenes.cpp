#include "content/Scenes.hpp"

#include "content/ScreenshotKey.hpp"
#include "content/TurnSidewaysKit.hpp"

namespace nw {

void registerScenes(Engine& engine) {
    engine.registerScene(kBootScene, buildBootScene);
    engine.registerScene("Language", buildLanguageScene);
    engine.registerScene("Menu", buildMenuScene);
    engine.registerScene("More", buildMoreScene);
    engine.registerScene("Survival_Menu", buildSurvivalMenuScene);
    engine.registerScene("Survival_1", buildSurvivalRunScene);
    engine.registerScene("Records", buildRecordsScene);  // the best times
    engine.registerScene("House", buildHouseScene);
    engine.registerScene("Scene_1", buildScene1);
    engine.registerScene("Scene_2", buildScene2);
    engine.registerScene("Scene_3", buildScene3);
    engine.registerScene("Scene_4", buildScene4);
    engine.registerScene("Scene_5", buildScene5);
    for (const char* later : {"Scene_3", "Scene_4", "Scene_5"})
        if (!engine.hasScene(later)) engine.registerScene(later, buildChapterPlaceholderScene);
    engine.registerScene("DeviceTest", buildDeviceTestScene);
    engine.registerScene("HouseNight", buildHouseNightScene);
    // Rooms and figures: the dark house with Ana and the woman shown, for pictures of them.
    engine.registerScene("HouseFigures", buildHouseFiguresScene);
    // Figures: the people and the teddy side by side, to judge their look.
    engine.registerScene("Figures", buildFiguresScene);
    engine.registerScene("FiguresNight", buildFiguresNightScene);
    // Screenshot key: every scene with a camera; the turn-sideways line: every scene.
    engine.setSceneDressing([](Scene& scene) {
        addScreenshotKey(scene);
        kit::turnSidewaysHint(scene);
    });
}

}  // namespace nw
