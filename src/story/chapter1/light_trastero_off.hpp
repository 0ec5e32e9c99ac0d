#pragma once
// Once the glass is drunk, the storage-room light goes out when the player comes in, taking two
// volumes and the teddy's head with it.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class light_trastero_off final : public StoryTrigger {
public:
    Ref<Variables> variables;
    Ref<GameObject> light_trastero, trigger1, trigger2, cabezaTeddy;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("variables", variables)
            .need("light_trastero", light_trastero)
            .need("trigger1", trigger1)
            .need("trigger2", trigger2)
            .need("cabezaTeddy", cabezaTeddy)
            .need("musicSource", musicSource);
    }

protected:
    bool ready() const override { return variables->vasoagua == 1; }
    void act() override;
};

}  // namespace nw
