#pragma once
// A difficulty button of the survival menu. Pressing it selects its mode: the previously selected
// mode's button goes white, this one red, and the description follows.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/Ui.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"
#include "text/TextId.hpp"

namespace nw {

class ModeButton : public Component {
public:
    Ref<VariablesMenuSurvival> variables;
    std::int32_t language = 0;
    Ref<Text> description;
    Ref<AudioSource> sound_button;
    // The other two modes' buttons; a button's own slot stays empty.
    Ref<Button> button_explore, button_normal, button_difficult;

    void references(References& r) const override;

    void start() override;
    void SetGameMode();

protected:
    explicit ModeButton(std::int32_t mode) : mode_(mode) {}
    Button& ownButton() const;

private:
    const Ref<Button>& buttonOf(std::int32_t mode) const;
    std::int32_t mode_;
};

// Explore and Difficult also write their own caption.
class CaptionedModeButton : public ModeButton {
public:
    Ref<Text> text;

    void references(References& r) const override {
        ModeButton::references(r);
        r.need("text", text);
    }
    void start() override;

protected:
    CaptionedModeButton(std::int32_t mode, TextId caption) : ModeButton(mode), caption_(caption) {}

private:
    TextId caption_;
};

}  // namespace nw
