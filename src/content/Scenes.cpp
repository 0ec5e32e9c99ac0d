#include "content/Scenes.hpp"

#include "content/ScreenshotKey.hpp"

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
    // Screenshot key: every scene with a camera.
    engine.setSceneDressing(addScreenshotKey);
}

}  // namespace nw
