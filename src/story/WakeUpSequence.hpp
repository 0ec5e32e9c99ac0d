#pragma once
// The wake-up sequences that open chapters: two thoughts fade in on one label while the player lies
// still, then the controls and the player are handed over and the sequence removes itself.
// Members differ by a table of timings and texts, their second step and their end actions.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

struct WakeUpScript {
    float startSeconds;   // timeLeft at the beginning
    float firstAt;        // first thought when timeLeft is at or below this
    float secondAt;       // second step when timeLeft is at or below this
    bool endAtZero;       // true: ends at or below 0; false: only below 0
    const char* first[2];   // English, Spanish
    const char* second[2];  // nullptr: the member's second step writes no thought
};

class WakeUpSequence : public Component {
public:
    static constexpr float kFadeSeconds = 1.5f;

    Ref<GameObject> player;
    Ref<Text> text;
    Ref<Variables> variables;
    Ref<GameObject> joystick;
    std::int32_t language = 0;
    bool text1printed = false;
    bool text2printed = false;

    void start() override;
    void update() override;

protected:
    explicit WakeUpSequence(const WakeUpScript& script) : script_(script), timeLeft(script.startSeconds) {}
    void Think(const char* const sentence[2]);
    virtual void SecondStep() { Think(script_.second); }
    virtual void End() = 0;  // the member's end actions, before the label and the object go

private:
    const WakeUpScript& script_;

protected:
    float timeLeft;
};

}  // namespace nw
