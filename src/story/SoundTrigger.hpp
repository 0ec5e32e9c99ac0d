#pragma once
// A sound that plays once, the first time the player passes.
#include "engine/Audio.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class SoundTrigger : public StoryTrigger {
public:
    Ref<AudioSource> musicSource;
    void references(References& r) const override { r.need("musicSource", musicSource); }

protected:
    void act() override { musicSource->play(); }
};

}  // namespace nw
