#pragma once
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

// The attic staircase light: each time the player comes to the stairs it switches over, with a click.
class TriggerLightEscalerasDesvan final : public Component {
public:
    Ref<GameObject> light_desvan_escaleras;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("light_desvan_escaleras", light_desvan_escaleras).need("musicSource", musicSource);
    }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
