#pragma once
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "survival/MenuCaption.hpp"

namespace nw {

// Stores the chosen difficulty and map for the run, blocks the menu and shows the loading screen.
class ButtonPlay final : public MenuCaption {
public:
    Ref<GameObject> bloqueo_pantalla;
    Ref<GameObject> loading_screen;
    Ref<AudioSource> sound_button;

    ButtonPlay() : MenuCaption("PLAY", "JUGAR") {}
    void Play();
};

}  // namespace nw
