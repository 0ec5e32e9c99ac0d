/*
 * Tests the tag first, so ready() is asked only about the player.
 */
#include "story/StoryTrigger.hpp"

#include "engine/GameObject.hpp"

namespace nw {

void StoryTrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !ready()) return;
    act();
    destroy(gameObject());
}

}  // namespace nw
