#include "survival/run/LightOnOff.hpp"

#include "engine/Engine.hpp"

namespace nw {

void LightOnOff::onTriggerEnter(Collider& other) {
    // A second entry while the light is out would draw again, and a failed draw would end the
    // routine with the light left off for good.
    if (!other.gameObject().compareTag("Player") || flickering_) return;
    if (engine().random().value() >= kKeepsChance) {
        destroy(gameObject());
        return;
    }
    flickering_ = true;
    light_->setActive(false);
    sound_light->play();
    startRoutine(LightOn(0.1f));
}

Routine LightOnOff::LightOn(float t) {
    while (t > 0.0f) {
        t -= deltaTime();
        co_await seconds(t);
    }
    light_->setActive(true);
    sound_light->play();
    destroy(gameObject());
}

}  // namespace nw
