#pragma once
// The wake-up sequences that open chapters and survival runs: two thoughts fade in on one label while
// the player lies still, then the controls and the player are handed over and the sequence removes
// itself. Members differ by a table of timings and texts, their second step and their end actions.
#include <cstdint>
#include <optional>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"
#include "text/TextId.hpp"

namespace nw {

struct WakeUpScript {
    float startSeconds;  // timeLeft at the beginning
    float firstAt;       // first thought when timeLeft is at or below this
    float secondAt;      // second step when timeLeft is at or below this
    bool endAtZero;      // true: ends at or below 0; false: only below 0
    TextId first;
    std::optional<TextId> second;  // none: the member's second step writes no thought
    // true: a thought restarts the label's fade; false: each thought adds a fade of its own.
    bool oneFadeAtATime = true;
};

class WakeUpSequence : public Component {
public:
    static constexpr float kFadeSeconds = 1.5f;

    Ref<GameObject> player;
    Ref<Text> text;
    Ref<LanguageSource> variables;  // the scene's state holder
    Ref<GameObject> joystick;
    void references(References& r) const override {
        r.need("player", player).need("text", text).need("variables", variables);
        if (joystickOptional())
            r.may("joystick", joystick);
        else
            r.need("joystick", joystick);
    }
    std::int32_t language = 0;
    bool text1printed = false;
    bool text2printed = false;

    void start() override;
    void update() override;

protected:
    explicit WakeUpSequence(const WakeUpScript& script) : script_(script), timeLeft(script.startSeconds) {}
    void Think(TextId sentence);
    // True for a member whose end goes on without the stick when its scene has none.
    virtual bool joystickOptional() const { return false; }
    virtual void SecondStep() {
        if (script_.second) Think(*script_.second);
    }
    virtual void End() = 0;  // the member's end actions, before the label and the object go
    // The controls panel (when there is one), the joystick and the player.
    void HandOver(const Ref<GameObject>& panel);

private:
    const WakeUpScript& script_;

public:
    float timeLeft;
};

}  // namespace nw
