#pragma once
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// The run's wake-up: two thoughts fade in, then the player gets the controls.
class DespertarSurvival final : public Component {
public:
    float timeLeft = 11.3f;
    Ref<GameObject> player;
    Ref<Text> text;
    Ref<VariablesSurvival> variables;
    Ref<GameObject> panel;  // optional
    Ref<GameObject> joystick;
    std::int32_t language = 0;
    bool text1printed = false;
    bool text2printed = false;

    void start() override;
    void update() override;
    void FadeTextToFullAlpha(float t, Ref<Text> i);

private:
    static constexpr float kFirstThoughtAt = 8.3f;
    static constexpr float kSecondThoughtAt = 5.3f;
    static constexpr float kFadeSeconds = 1.5f;
};

}  // namespace nw
