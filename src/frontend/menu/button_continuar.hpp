#pragma once
// Continues the story at the saved chapter, through the loading screen.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/MenuCaption.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class button_continuar final : public MenuCaption {
public:
    SpriteRef continue_english, continuar_spanish;
    Ref<AudioSource> sound_button;
    Ref<GameObject> newGame, back, loadingscreen, loading;
    AdMediation* ads = nullptr;

    void start() override { showCaption(continue_english, continuar_spanish); }
    void Continuar();
};

}  // namespace nw
