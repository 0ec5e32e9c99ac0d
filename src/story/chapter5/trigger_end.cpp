/*
 * When the player enters, puts up the end screen, removes the touch controls, stores chapter index
 * 0 and then removes the volume.
 */
#include "story/chapter5/trigger_end.hpp"

#include "story/ChapterProgress.hpp"

namespace nw {

void trigger_end::onTriggerEnter(Collider& other) {
    // Other colliders must not end the chapter.
    if (!other.gameObject().compareTag("Player")) return;
    for (const Ref<GameObject>& shown :
         {end_screen, button_exit, button_instagram, button_twitter, icon_instagram, icon_twitter, button_review})
        shown->setActive(true);
    destroy(*joystick);
    destroy(*touchscreen);
    SaveChapterIndex(engine(), 0);
    destroy(gameObject());
}

}  // namespace nw
