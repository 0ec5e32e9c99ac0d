/*
 * Counts seconds with two separate tests, so one long frame past 10.5 still raises the overlay
 * before saving.
 */
#include "story/chapter1/Anim_final.hpp"

#include "story/ChapterProgress.hpp"

namespace nw {

void Anim_final::update() {
    contador += deltaTime();
    if (contador >= kBlackSeconds) blackscreen_final->setActive(true);
    if (contador >= kEndSeconds) SaveChapterAndLoad(engine(), 1, "Scene_2");
}

}  // namespace nw
