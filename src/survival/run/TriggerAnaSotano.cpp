/*
 * Runs the room draw over the four basement objects on the player's first entry, then removes
 * itself.
 */
#include "survival/run/TriggerAnaSotano.hpp"

#include "engine/Engine.hpp"
#include "survival/run/AnaDraw.hpp"

namespace nw {

void TriggerAnaSotano::onTriggerEnter(Collider& other) {
    // Other colliders leave before the destroy, so they cannot use up the draw.
    if (!other.gameObject().compareTag("Player")) return;
    AnaDraw(engine().random(), variables->gameMode, {anaSentada, anaLevantada, osito_cabeza, osito_cuerpo});
    destroy(gameObject());
}

}  // namespace nw
