#pragma once
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

// Stores the chosen difficulty and map for the run, blocks the menu and shows the loading screen.
class ButtonPlay final : public SurvivalMenuCaption {
public:
    Ref<GameObject> bloqueo_pantalla;
    Ref<GameObject> loading_screen;
    Ref<AudioSource> sound_button;

    void references(References& r) const override {
        SurvivalMenuCaption::references(r);
        r.need("bloqueo_pantalla", bloqueo_pantalla)
            .need("loading_screen", loading_screen)
            .need("sound_button", sound_button);
    }

    ButtonPlay() : SurvivalMenuCaption(TextId::SurvivalPlay) {}
    void Play();
};

}  // namespace nw
