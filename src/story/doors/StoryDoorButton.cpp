/*
 * Runs the opening sequence the story door buttons share: open() plays the sound, sets the
 * animator and calls the subclass hooks, then finish() retires the button object. LockedDoorButton
 * puts a key check in front of it.
 */
#include "story/doors/StoryDoorButton.hpp"

#include "engine/Physics.hpp"

namespace nw {

void StoryDoorButton::OpenDoor() {
    open();
    finish(end_);
}

void StoryDoorButton::open() {
    if (musicSource) musicSource->play();
    afterSound();
    _animator->setBool("open", true);
    afterOpen();
    removePrompt();
    afterPrompt();
}

void StoryDoorButton::finish(End end) {
    if (end == End::Destroy)
        destroy(gameObject());
    else
        gameObject().setActive(false);
}

void StoryDoorButton::keepBathroomOpen() {
    // ShutDoorPrompt counts a door with "close" set as shut even while "open" is set.
    _animator->setBool("close", false);
    language->banio_abierto = 1;
    // The solid box, not a trigger volume the door may also carry.
    for (const auto& c : door->components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger) {
            box->setEnabled(false);
            break;
        }
}

void LockedDoorButton::OpenDoor() {
    if (keyFlag() == 1) {
        open();
        finish(End::Destroy);
        return;
    }
    // While the message still shows, another press neither replays the sound nor reactivates it.
    if (!text->activeSelf()) {
        if (musicSource2) musicSource2->play();
        text->setActive(true);
    }
    // Switched off rather than destroyed, so the button can be offered again.
    finish(End::Deactivate);
}

}  // namespace nw
