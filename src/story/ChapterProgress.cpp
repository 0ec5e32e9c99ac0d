#include "story/ChapterProgress.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void SaveChapterIndex(Engine& engine, int index) {
    constexpr std::size_t kChapterField = 1;  // scene_inicial
    SaveFile(engine.paths().persistent("/save.txt")).replaceField(kChapterField, index);
}

void SaveChapterAndLoad(Engine& engine, int index, const std::string& scene) {
    SaveChapterIndex(engine, index);
    engine.loadScene(scene);
}

}  // namespace nw
