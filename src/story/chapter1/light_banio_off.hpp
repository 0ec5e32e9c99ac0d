#pragma once
// The bathroom light goes out once, if it is still on.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class light_banio_off final : public StoryTrigger {
public:
    Ref<GameObject> light_banio;
    Ref<GameObject> trigger;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("light_banio", light_banio).need("trigger", trigger).need("musicSource", musicSource);
    }

protected:
    bool ready() const override { return light_banio->activeSelf(); }
    void act() override;
};

}  // namespace nw
