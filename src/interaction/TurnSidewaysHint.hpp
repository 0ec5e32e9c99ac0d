#pragma once
// On a screen held upright the game still plays, smaller; this line suggests turning the phone
// sideways for a few seconds each time a screen shows upright (a scene starts, or the phone turns),
// then gets out of the way of a player who prefers it so. Before a language is chosen it says so in
// both.
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class TurnSidewaysHint final : public Component {
public:
    static constexpr float kShownSeconds = 6.0f;

    Ref<GameObject> hint;          // the line and its backing
    Ref<Text> text;                // the line
    Ref<LanguageSource> language;  // optional: both languages without it

    void references(References& r) const override {
        r.need("hint", hint).need("text", text).may("language", language);
    }
    bool runsWhilePaused() const override { return true; }
    void update() override;

private:
    void writeText();
    bool upright_ = false;
    float timeLeft = 0.0f;
};

}  // namespace nw
