#pragma once
// Cancels the new game: back to the story level as it was offered.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/button_story_mode.hpp"

namespace nw {

class ButtonNo final : public Component {
public:
    Ref<AudioSource> sound_button;
    Ref<GameObject> seguro, yes, newGame, continuar, volver;
    Ref<button_story_mode> story_mode;

    void references(References& r) const override {
        r.need("sound_button", sound_button)
            .need("seguro", seguro)
            .need("yes", yes)
            .need("newGame", newGame)
            .need("continuar", continuar)
            .need("volver", volver)
            .need("story_mode", story_mode);
    }

    void No();
};

}  // namespace nw
