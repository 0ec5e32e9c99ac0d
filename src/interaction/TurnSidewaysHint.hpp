#pragma once
// On a screen held upright the game still plays, smaller; this line suggests turning the phone
// sideways, shown only while the screen is taller than it is wide. Before a language is chosen it
// says so in both.
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class TurnSidewaysHint final : public Component {
public:
    Ref<GameObject> hint;          // the line and its backing, shown while upright
    Ref<Text> text;                // the line
    Ref<LanguageSource> language;  // optional: both languages without it

    void references(References& r) const override {
        r.need("hint", hint).need("text", text).may("language", language);
    }
    bool runsWhilePaused() const override { return true; }
    void update() override;

private:
    void writeText();
};

}  // namespace nw
