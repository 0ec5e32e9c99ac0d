/*
 * Adds up frame time, shows the black screen once, then calls SaveChapterAndLoad for chapter 4 and
 * Scene_5.
 */
#include "story/chapter4/FinalAnimation.hpp"

#include "story/ChapterProgress.hpp"

namespace nw {

void FinalAnimation::update() {
    contador += deltaTime();
    if (contador >= kBlackSeconds && blackscreen_off) {
        blackscreen_final->setActive(true);
        blackscreen_off = false;
    }
    if (contador >= kEndSeconds) SaveChapterAndLoad(engine(), 4, "Scene_5");
}

}  // namespace nw
