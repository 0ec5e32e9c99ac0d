#pragma once
// A light that may flicker once as the player passes: a draw decides on the first entry, and either
// way the volume is gone for the run once it has had its say.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class LightOnOff final : public Component {
public:
    static constexpr float kKeepsChance = 0.65f;  // a draw at or above this never flickers
    Ref<GameObject> light_;
    Ref<AudioSource> sound_light;

    void references(References& r) const override {
        r.need("light_", light_).need("sound_light", sound_light);
    }
    void onTriggerEnter(Collider& other) override;
    // Brings the light back once t, shortened by each frame's time, has run out.
    Routine LightOn(float t);

private:
    bool flickering_ = false;
};

}  // namespace nw
