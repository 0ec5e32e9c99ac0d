#pragma once
// Into the dark: the player's flashlight comes on, with its click. Stays armed; it does not look at
// the story flag, so it stands only where the player can be with the flashlight in hand.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class Trigger_linterna_on final : public Component {
public:
    Ref<GameObject> linternaJugador;  // the player's flashlight light
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("linternaJugador", linternaJugador).need("musicSource", musicSource);
    }
    void onTriggerEnter(Collider& other) override {
        if (!other.gameObject().compareTag("Player") || linternaJugador->activeSelf()) return;
        linternaJugador->setActive(true);
        musicSource->play();
    }
};

}  // namespace nw
