/*
 * Settles the clock with a single random draw on the player's first entry, then removes itself.
 */
#include "survival/run/TriggerClockSAlon.hpp"

#include "engine/Engine.hpp"

namespace nw {

void TriggerClockSAlon::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // A draw of 0.2 plays the source; exactly 0.3 already falls to the branch that destroys it.
    if (engine().random().value() < kChimeChance)
        musicSource->play();
    else
        destroy(*musicSource);
    destroy(gameObject());
}

}  // namespace nw
