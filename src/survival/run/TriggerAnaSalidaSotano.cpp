/*
 * Draws once, on the first entry, whether the standing Ana is switched on, then destroys its own
 * object.
 */
#include "survival/run/TriggerAnaSalidaSotano.hpp"

#include "engine/Engine.hpp"
#include "survival/run/AnaDraw.hpp"

namespace nw {

void TriggerAnaSalidaSotano::onTriggerEnter(Collider& other) {
    // The tag test comes first, so a collider other than the player never reaches the AnaAppears
    // draw.
    if (other.gameObject().compareTag("Player") &&
        AnaAppears(engine().random(), variables->gameMode, kNormalChance))
        anaLevantada->setActive(true);
    // Outside the if, so a failed draw ends the trigger too.
    destroy(gameObject());
}

}  // namespace nw
