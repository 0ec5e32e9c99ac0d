#pragma once
// Leaves for the survival menu once the click has played.
#include "engine/Audio.hpp"
#include "frontend/menu/MenuCaption.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class button_survival final : public MenuCaption {
public:
    SpriteRef survival_english, supervivencia_spanish;
    Ref<AudioSource> sound_button;
    AdMediation* ads = nullptr;

    void start() override { showCaption(survival_english, supervivencia_spanish); }
    void SurvivalMode();
};

}  // namespace nw
