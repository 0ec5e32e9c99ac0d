#pragma once
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// Standing Ana: touching her is death; keep away for six seconds and she vanishes, leaving the teddy
// bear. Armed once: activated again after she vanished, she vanishes again in her first frame.
class AnaLevantada final : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> cabeza_osito, cuerpo_osito;
    Ref<GameObject> muerte;
    bool hasSound = false;
    std::int32_t gameMode = 0;
    float time = 0.0f;
    Ref<AudioSource> sound_ana;
    bool sound_played = false;

    void awake() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    static constexpr float kSeconds = 6.0f;
    static constexpr float kSoundBelowSeconds = 4.0f;
};

}  // namespace nw
