#pragma once
// Starts chapter 1: at once when no story is in progress, else after the are-you-sure question.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/MenuCaption.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class button_new_game final : public MenuCaption {
public:
    SpriteRef newGame_english, nuevaPartida_spanish;
    Ref<AudioSource> sound_button;
    Ref<GameObject> loadingscreen, continuar, volver, loading, seguro, yes, no;
    AdMediation* ads = nullptr;

    void start() override { showCaption(newGame_english, nuevaPartida_spanish); }
    void NewGame();
};

}  // namespace nw
