#pragma once
// Confirms a new story game over the one in progress: the chapter goes back to 0, then loading.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/MenuCaption.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class ButtonYes final : public MenuCaption {
public:
    SpriteRef yes_english, si_spanish;
    Ref<AudioSource> sound_button;
    Ref<GameObject> loadingscreen, loading, seguro, no;
    AdMediation* ads = nullptr;

    void start() override { showCaption(yes_english, si_spanish); }
    void Yes();
};

}  // namespace nw
