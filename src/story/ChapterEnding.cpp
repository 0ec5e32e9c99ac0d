/*
 * Lets the member's hook act first, then saves and loads once time is up.
 */
#include "story/ChapterEnding.hpp"

#include "story/ChapterProgress.hpp"

namespace nw {

void ChapterEnding::onTime() {
    onTheWay();
    if (contador >= endSeconds_) SaveChapterAndLoad(engine(), chapter_, next_);
}

}  // namespace nw
