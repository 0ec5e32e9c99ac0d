#pragma once
// "Take" the flashlight: upstairs, the bathroom door swings open (unless its button opened it
// already) and the woman is there.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class button_linterna final : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> language;
    Ref<GameObject> linterna;  // the flashlight to take
    Ref<GameObject> colider;   // carries the TakeLinterna prompt
    Ref<GameObject> mujer;     // the woman in the bathroom
    Ref<AudioSource> musicSource;
    Ref<GameObject> door;  // the bathroom door
    Ref<Animator> _animator;

    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("language", language)
            .need("linterna", linterna)
            .need("colider", colider)
            .need("mujer", mujer)
            .need("musicSource", musicSource)
            .need("door", door);
    }
    void start() override;
    void TakeLinterna();
};

}  // namespace nw
