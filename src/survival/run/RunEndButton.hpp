#pragma once
// What the defeat and victory screens' buttons share: their caption in the player's language, set on
// creation, and the click they play.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/Ui.hpp"
#include "survival/run/VariablesSurvival.hpp"
#include "text/TextId.hpp"

namespace nw {

class RunEndButton : public Component {
public:
    Ref<VariablesSurvival> variables;
    std::int32_t language = 0;
    Ref<Text> button_text;
    Ref<AudioSource> sound_button;

    void references(References& r) const override {
        r.need("variables", variables).need("button_text", button_text).need("sound_button", sound_button);
    }
    void awake() override;

protected:
    explicit RunEndButton(TextId caption) : caption_(caption) {}

private:
    TextId caption_;
};

}  // namespace nw
