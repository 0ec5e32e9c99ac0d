#pragma once
// Once the glass is drunk, the kitchen light goes out as the player walks through.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class Light_Off final : public StoryTrigger {
public:
    Ref<Variables> variables;
    Ref<GameObject> light_cocina;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("variables", variables).need("light_cocina", light_cocina).need("musicSource", musicSource);
    }

protected:
    bool ready() const override { return variables->vasoagua == 1; }
    void act() override;
};

}  // namespace nw
