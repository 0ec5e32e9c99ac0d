#pragma once
// Leaves for the More screen once the click has played.
#include "engine/Audio.hpp"
#include "frontend/menu/MenuCaption.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class button_more final : public MenuCaption {
public:
    SpriteRef more_english, mas_spanish;
    Ref<AudioSource> sound_button;
    AdMediation* ads = nullptr;

    void start() override { showCaption(more_english, mas_spanish); }
    void ButtonMore();
};

}  // namespace nw
