/*
 * Runs the scare as a countdown in update(): two flagged steps that fire once each, then a last
 * one that destroys the object.
 */
#include "story/chapter4/Blackscreen_1.hpp"

namespace nw {

void Blackscreen_1::awake() {
    timeLeft = kSeconds;
    _animator = door->getComponent<Animator>();
    _animator2 = door_comedor->getComponent<Animator>();
}

void Blackscreen_1::update() {
    timeLeft -= deltaTime();
    // 5.5 - 4.0 = 1.5 s in. Separate ifs let one long frame run several steps, still in order.
    if (timeLeft <= kBlackAt && nomostrado) {
        musicSource->play();
        imagen->setEnabled(true);
        nomostrado = false;
        _animator->setBool("open", true);
        _animator2->setBool("close", true);
        if (light_pasillo_1) destroy(*light_pasillo_1);
    }
    if (timeLeft <= kDoorHeardAt && noescuchado) {
        musicSource_door->play();
        noescuchado = false;
    }
    if (timeLeft <= 0.0f) {
        if (mujer) destroy(*mujer);
        musicSource->play();
        destroy(gameObject());
    }
}

}  // namespace nw
