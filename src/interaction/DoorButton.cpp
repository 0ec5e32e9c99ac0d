/*
 * Writes the caption and caches the door's animator at start; animator() looks it up again while
 * the cache is empty.
 */
#include "interaction/DoorButton.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void DoorButton::start() {
    writeCaption(*button_text, languageSource().languageCode(), TextId::OpenDoor);
    _animator = door->getComponent<Animator>();
}

Animator& DoorButton::animator() {
    if (!_animator) _animator = door->getComponent<Animator>();
    return *_animator;
}

}  // namespace nw
