#pragma once
// Opens the story level of the menu: new game, continue (while a story is in progress) and back.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/MenuCaption.hpp"

namespace nw {

class button_story_mode final : public MenuCaption {
public:
    SpriteRef storyMode_english, storyMode_spanish;
    Ref<AudioSource> sound_button;
    Ref<GameObject> survival, more, newGame, continuar, volver;
    bool continuarExists = false;  // tells ButtonNo whether continue was offered

    void references(References& r) const override {
        MenuCaption::references(r);
        r.need("sound_button", sound_button)
            .need("survival", survival)
            .need("more", more)
            .need("newGame", newGame)
            .need("continuar", continuar)
            .need("volver", volver);
    }

    void start() override;
    void StoryMode();
};

}  // namespace nw
