#pragma once
// A light that comes on, with its sound, the first time the player passes.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class light_medio final : public StoryTrigger {
public:
    Ref<GameObject> lightmedio;
    AudioClipRef musicClip;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("lightmedio", lightmedio).need("musicSource", musicSource);
    }

    void start() override { musicSource->setClip(musicClip); }

protected:
    void act() override;
};

}  // namespace nw
