/*
 * Sets headache to 1, which TakePill2 requires and which holds back TriggerFinish's prompt.
 */
#include "story/chapter2/TriggerHeadache.hpp"

namespace nw {

void TriggerHeadache::act() {
    headache->setActive(true);
    text->setActive(true);
    variables->headache = 1;
    musicSource->play();
    destroy(*light_pb);
}

}  // namespace nw
