#pragma once
// Every scene of the game, registered by name with the engine.
#include "engine/Engine.hpp"

namespace nw {

inline constexpr const char* kBootScene = "Boot";

void registerScenes(Engine& engine);

// One builder per scene; each lives in its own file.
void buildBootScene(Scene& scene);
void buildLanguageScene(Scene& scene);
void buildMenuScene(Scene& scene);
void buildMoreScene(Scene& scene);
void buildSurvivalMenuScene(Scene& scene);
void buildSurvivalRunScene(Scene& scene);
void buildRecordsScene(Scene& scene);
void buildHouseScene(Scene& scene);
void buildScene1(Scene& scene);
void buildScene2(Scene& scene);
void buildScene3(Scene& scene);
void buildScene4(Scene& scene);
void buildScene5(Scene& scene);
void buildChapterPlaceholderScene(Scene& scene);
void buildDeviceTestScene(Scene& scene);  // the window device's own check
void buildHouseNightScene(Scene& scene);  // the dark house, flashlight on: measured in the window
// Figures: side by side under a lamp, and by the flashlight alone.
void buildFiguresScene(Scene& scene);
void buildFiguresNightScene(Scene& scene);
void buildHouseFiguresScene(Scene& scene);  // the dark house with Ana and the woman shown

}  // namespace nw
