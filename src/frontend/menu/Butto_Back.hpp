/*
 * Wires the back button: its caption is picked once, at start, and a press swaps story mode,
 * survival and more in for new game and continue.
 */
#pragma once
// Back from the story level to the first level of the menu.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/MenuCaption.hpp"

namespace nw {

class Butto_Back final : public MenuCaption {
public:
    SpriteRef back_english, volver_spanish;
    Ref<AudioSource> sound_button;
    Ref<GameObject> storyMode, survival, more, newGame, continuar;

    void references(References& r) const override {
        // The base adds language, which showCaption dereferences in start.
        MenuCaption::references(r);
        r.need("sound_button", sound_button)
            .need("storyMode", storyMode)
            .need("survival", survival)
            .need("more", more)
            .need("newGame", newGame)
            .need("continuar", continuar);
    }

    void start() override { showCaption(back_english, volver_spanish); }
    void Back();
};

}  // namespace nw
