/*
 * Adds up frame time and at 5 s saves chapter 2 and loads Scene_3.
 */
#include "story/chapter2/FinishScene2.hpp"

#include "story/ChapterProgress.hpp"

namespace nw {

void FinishScene2::update() {
    contador += deltaTime();
    if (contador >= kEndSeconds) SaveChapterAndLoad(engine(), 2, "Scene_3");
}

}  // namespace nw
