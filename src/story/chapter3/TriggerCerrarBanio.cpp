#include "story/chapter3/TriggerCerrarBanio.hpp"

#include "engine/Physics.hpp"

namespace nw {

void TriggerCerrarBanio::act() {
    _animator = door->getComponent<Animator>();
    _animator->setBool("open", false);
    _animator->setBool("close", true);
    musicSource->play();
    // The door's solid box, not the trigger volume it also carries.
    for (const auto& c : door->components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger) {
            box->setEnabled(true);
            break;
        }
}

}  // namespace nw
