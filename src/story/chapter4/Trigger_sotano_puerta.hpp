#pragma once
// The basement door swings open by itself, the ringing stops and the flashlight dies.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class Trigger_sotano_puerta final : public StoryTrigger {
public:
    Ref<GameObject> door;            // the basement door
    Ref<GameObject> linterna;        // the flashlight
    Ref<GameObject> audio_telefono;  // the ringing telephone's sound object
    Ref<AudioSource> musicSource;
    Ref<AudioSource> musicSource_door;
    Ref<Animator> _animator;

    void references(References& r) const override {
        r.need("door", door)
            .may("linterna", linterna)
            .need("audio_telefono", audio_telefono)
            .need("musicSource", musicSource)
            .need("musicSource_door", musicSource_door);
    }
    void awake() override { _animator = door->getComponent<Animator>(); }

protected:
    void act() override {
        _animator->setBool("open", true);
        musicSource->play();
        musicSource_door->play();
        audio_telefono->setActive(false);
        if (linterna) destroy(*linterna);
    }
};

}  // namespace nw
