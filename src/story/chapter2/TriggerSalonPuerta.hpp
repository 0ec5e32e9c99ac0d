#pragma once
// After the glass, the living-room door swings open by itself as the player comes near.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TriggerSalonPuerta final : public StoryTrigger {
public:
    Ref<GameObject> door;
    Ref<AudioSource> musicSource;
    Ref<Variables> variables;
    Ref<Animator> _animator;  // taken from door at start-up
    void references(References& r) const override {
        r.need("door", door).need("musicSource", musicSource).need("variables", variables);
    }

    void start() override { _animator = door->getComponent<Animator>(); }

protected:
    bool ready() const override { return variables->vasoagua == 1; }
    void act() override;
};

}  // namespace nw
