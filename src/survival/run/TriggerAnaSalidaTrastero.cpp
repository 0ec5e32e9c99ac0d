/*
 * Gives the player one draw for the standing Ana, held back until the key object is gone.
 */
#include "survival/run/TriggerAnaSalidaTrastero.hpp"

#include "engine/Engine.hpp"
#include "survival/run/AnaDraw.hpp"

namespace nw {

void TriggerAnaSalidaTrastero::onTriggerEnter(Collider& other) {
    // Returning here skips both the draw and the destroy, so an entry made while the key exists
    // leaves the trigger armed.
    if (!other.gameObject().compareTag("Player") || llave_trastero) return;
    if (AnaAppears(engine().random(), language->gameMode, kNormalChance)) anaLevantada->setActive(true);
    destroy(gameObject());
}

}  // namespace nw
