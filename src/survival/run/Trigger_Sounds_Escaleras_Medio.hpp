#pragma once
// Halfway up the stairs, now and then, the house answers: a glass breaks in the kitchen, something
// knocks, or someone runs. Once it has, the volume is gone for the run.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class Trigger_Sounds_Escaleras_Medio final : public Component {
public:
    static constexpr float kQuietFrom = 0.55f;  // a first draw at or above this: nothing, stays armed
    Ref<GameObject> glass_kitchen;
    Ref<GameObject> glass_broken;  // placed inactive; heard as it appears
    Ref<AudioSource> sound_golpe;
    Ref<AudioSource> sound_corriendo;

    void references(References& r) const override {
        r.need("glass_kitchen", glass_kitchen)
            .need("glass_broken", glass_broken)
            .need("sound_golpe", sound_golpe)
            .need("sound_corriendo", sound_corriendo);
    }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
