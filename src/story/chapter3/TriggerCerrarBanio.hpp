#pragma once
// With the flashlight taken, the bathroom door slams shut as the player passes, solid again.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TriggerCerrarBanio final : public StoryTrigger {
public:
    Ref<GameObject> door;  // the bathroom door
    Ref<Variables> language;
    Ref<Animator> _animator;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("door", door).need("language", language).need("musicSource", musicSource);
    }

protected:
    bool ready() const override { return language->linterna == 1; }
    void act() override;
};

}  // namespace nw
