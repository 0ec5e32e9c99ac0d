#pragma once
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// Seated Ana: walk into her before her countdown ends and the teddy bear takes her place; wait too
// long and the death sequence starts. The countdown is armed once, so activated again after it ran
// out she acts in her first frame.
class AnaSentada final : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> cabeza_osito, osito_cuerpo;
    Ref<GameObject> muerte;
    std::int32_t gameMode = 0;
    float time = 0.0f;
    Ref<AudioSource> sound_ana;
    bool sound_played = false;
    float time_resta = 0.0f;
    bool hasSound = false;

    void awake() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    static constexpr float kNormalSeconds = 6.0f;
    static constexpr float kOtherSeconds = 4.5f;
    static constexpr float kSoundAfterSeconds = 2.0f;
};

}  // namespace nw
