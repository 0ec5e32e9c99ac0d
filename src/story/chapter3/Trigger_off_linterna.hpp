#pragma once
// Back into the light: the player's flashlight goes off, with its click. Stays armed.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class Trigger_off_linterna final : public Component {
public:
    Ref<GameObject> linterna;  // the player's flashlight light
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("linterna", linterna).need("musicSource", musicSource);
    }
    void onTriggerEnter(Collider& other) override {
        if (!other.gameObject().compareTag("Player") || !linterna->activeSelf()) return;
        linterna->setActive(false);
        musicSource->play();
    }
};

}  // namespace nw
