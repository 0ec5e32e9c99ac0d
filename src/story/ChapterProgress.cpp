/*
 * Writes the chapter index before asking for the scene, so a write that throws leaves the load
 * unrequested.
 */
#include "story/ChapterProgress.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void SaveChapterIndex(Engine& engine, int index) {
    GameSave(engine.paths()).writeChapter(index);
}

void SaveChapterAndLoad(Engine& engine, int index, const std::string& scene) {
    SaveChapterIndex(engine, index);
    engine.loadScene(scene);
}

}  // namespace nw
