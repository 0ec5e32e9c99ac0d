/*
 * Handles selection among the three mode buttons, which share the selected mode through the menu's
 * holder. At start each button takes its language from there. A press compares the stored mode
 * with its own, repaints the two buttons involved, then stores the new mode and rewrites the
 * description.
 */
#include "survival/menu/ModeButton.hpp"

#include "engine/GameObject.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "survival/menu/ButtonPaint.hpp"
#include "survival/menu/ModeDescriptions.hpp"

namespace nw {

void ModeButton::start() {
    language = variables->languageCode();
}

void ModeButton::references(References& r) const {
    r.need("variables", variables).need("description", description).need("sound_button", sound_button);
    // A press repaints only the other two buttons.
    if (mode_ != 0) r.need("button_explore", button_explore);
    if (mode_ != 1) r.need("button_normal", button_normal);
    if (mode_ != 2) r.need("button_difficult", button_difficult);
}

Button& ModeButton::ownButton() const {
    Button* b = gameObject().getComponent<Button>();
    if (!b) throw NullReference("mode button without a Button");
    return *b;
}

// Any value other than 0 or 1 yields button_difficult, so callers must check the range first.
const Ref<Button>& ModeButton::buttonOf(std::int32_t mode) const {
    return mode == 0 ? button_explore : mode == 1 ? button_normal : button_difficult;
}

void ModeButton::SetGameMode() {
    sound_button->play();
    const std::int32_t previous = variables->gameMode;
    // Pressing the mode already selected repaints nothing, which also avoids dereferencing the
    // button's own slot, which references() does not require. Going from 1 to 2 turns
    // button_normal white and this button red.
    if (previous != mode_ && previous >= 0 && previous <= 2) {
        paintWhite(*buttonOf(previous));
        paintRed(ownButton());
    }
    variables->gameMode = mode_;
    // Runs on a repeated press too. mode_ indexes a three-entry array, so it must be 0 to 2.
    writeCaption(*description, language, kModeDescriptions[mode_]);
}

void CaptionedModeButton::start() {
    // Must come first, because it fills the language the caption is written in.
    ModeButton::start();
    writeCaption(*text, language, caption_);
}

}  // namespace nw
