#pragma once
// While the headache is on, another light goes out as the player passes.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TriggerLightMedioOff final : public StoryTrigger {
public:
    Ref<Variables> variables;
    Ref<GameObject> light_medio;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("variables", variables).need("light_medio", light_medio).need("musicSource", musicSource);
    }

protected:
    bool ready() const override { return variables->headache == 1; }
    void act() override;
};

}  // namespace nw
