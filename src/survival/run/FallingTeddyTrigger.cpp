/*
 * Draws once for the teddy when the player enters after the key model is gone, then removes
 * itself.
 */
#include "survival/run/FallingTeddyTrigger.hpp"

#include "engine/Engine.hpp"

namespace nw {

void FallingTeddyTrigger::onTriggerEnter(Collider& other) {
    // While the key model exists the trigger survives, so early crossings do not use up the draw.
    if (!other.gameObject().compareTag("Player") || llave_sotano) return;
    if (engine().random().value() < kChance) teddy->setActive(true);
    destroy(gameObject());
}

}  // namespace nw
