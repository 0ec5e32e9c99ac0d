/*
 * With the key, opens the main door, clears its solid collider and destroys the button; without
 * it, shows the locked message and may bring Ana on the first try.
 */
#include "survival/run/ButtonPuertaPrincipal.hpp"

#include "engine/Engine.hpp"
#include "engine/Physics.hpp"

namespace nw {

namespace {
// Trigger boxes are skipped, since removing one would not clear the way, and so is a box already
// marked for destruction. Finding none throws.
BoxCollider& solidBox(GameObject& door) {
    for (const auto& c : door.components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get());
            box && !box->isTrigger && !box->markedForDestroy())
            return *box;
    throw NullReference("the main door has no box collider");
}
}  // namespace

void ButtonPuertaPrincipal::OpenDoor() {
    if (hasKey()) {
        abrir_puerta->play();
        swingOpen(false);
        destroy(solidBox(*door));
        destroy(gameObject());
        return;
    }
    puerta_cerrada->play();
    text_puerta_cerrada->setActive(true);
    if (!ana_aparecio && AnaAppears(engine().random(), language->gameMode, kNormalAnaChance))
        anaLevantada->setActive(true);
    // Set whatever the draw gave, so a first try that brings nobody is not drawn again.
    ana_aparecio = true;
    gameObject().setActive(false);
}

}  // namespace nw
