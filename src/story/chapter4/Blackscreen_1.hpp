#pragma once
// The black screen of the woman's scare, counted from its activation: black from 1.5 s (a sound, a
// door opens, the dining-room door closes, the first hallway light goes out), a door heard at 3.5 s,
// and at 5.5 s the woman is gone, the sound again and the screen back.
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"

namespace nw {

class Blackscreen_1 final : public Component {
public:
    static constexpr float kSeconds = 5.5f;
    static constexpr float kBlackAt = 4.0f;  // left on the countdown
    static constexpr float kDoorHeardAt = 2.0f;

    Ref<Image> imagen;  // the black image of this overlay
    bool nomostrado = true;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> musicSource_door;
    Ref<GameObject> door;
    Ref<GameObject> door_comedor;
    Ref<GameObject> mujer;
    Ref<GameObject> light_pasillo_1;
    Ref<Animator> _animator, _animator2;
    bool noescuchado = true;

    void references(References& r) const override {
        r.need("imagen", imagen)
            .need("musicSource", musicSource)
            .need("musicSource_door", musicSource_door)
            .need("door", door)
            .need("door_comedor", door_comedor)
            .need("mujer", mujer)
            .may("light_pasillo_1", light_pasillo_1);
    }
    void awake() override;
    void update() override;

private:
    float timeLeft = kSeconds;
};

}  // namespace nw
