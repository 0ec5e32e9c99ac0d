/*
 * Uses two random draws per player entry: the first decides whether anything happens, the second
 * picks one of three events, after which the trigger destroys itself.
 */
#include "survival/run/Trigger_Sounds_Escaleras_Medio.hpp"

#include "engine/Engine.hpp"

namespace nw {

void Trigger_Sounds_Escaleras_Medio::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // A first draw of 0.54 goes on; 0.55 returns and keeps the trigger for the next entry.
    if (engine().random().value() >= kQuietFrom) return;
    const float r2 = engine().random().value();
    // The second draw splits into near thirds: 0.33 still breaks the glass, 0.5 knocks, 0.7 runs.
    if (r2 <= 0.33f) {
        if (!glass_kitchen->activeSelf()) return;  // the glass is already gone: wait for another try
        glass_broken->setActive(true);
        glass_kitchen->setActive(false);
    } else if (r2 <= 0.66f) {
        sound_golpe->play();
    } else {
        sound_corriendo->play();
    }
    // Reached only after an event has taken place, since both quiet outcomes return earlier.
    destroy(gameObject());
}

}  // namespace nw
