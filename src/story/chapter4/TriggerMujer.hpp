#pragma once
// The woman's scare: a sound, her head turns, a barrier holds the player and the black screen runs.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class TriggerMujer final : public StoryTrigger {
public:
    Ref<GameObject> cabeza;       // the woman's head, with its animation controller
    Ref<GameObject> blackscreen;  // carries Blackscreen_1
    Ref<GameObject> bloqueo;      // the barrier, carrying Bloqueo_1_destroy
    Ref<AudioSource> musicSource;
    Ref<Animator> _animator;

    void references(References& r) const override {
        r.need("cabeza", cabeza)
            .need("blackscreen", blackscreen)
            .need("bloqueo", bloqueo)
            .need("musicSource", musicSource);
    }
    void start() override { _animator = cabeza->getComponent<Animator>(); }

protected:
    void act() override {
        musicSource->play();
        _animator->setBool("open", true);
        bloqueo->setActive(true);
        blackscreen->setActive(true);
    }
};

}  // namespace nw
