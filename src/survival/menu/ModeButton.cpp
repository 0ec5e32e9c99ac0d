#include "survival/menu/ModeButton.hpp"

#include "engine/GameObject.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "survival/menu/ButtonPaint.hpp"
#include "survival/menu/ModeDescriptions.hpp"

namespace nw {

void ModeButton::start() {
    language = variables->languageCode();
}

Button& ModeButton::ownButton() const {
    Button* b = gameObject().getComponent<Button>();
    if (!b) throw NullReference("mode button without a Button");
    return *b;
}

const Ref<Button>& ModeButton::buttonOf(std::int32_t mode) const {
    return mode == 0 ? button_explore : mode == 1 ? button_normal : button_difficult;
}

void ModeButton::SetGameMode() {
    sound_button->play();
    const std::int32_t previous = variables->gameMode;
    if (previous != mode_ && previous >= 0 && previous <= 2) {
        paintWhite(*buttonOf(previous));
        paintRed(ownButton());
    }
    variables->gameMode = mode_;
    writeCaption(*description, language, kModeDescriptions[mode_]);
}

void CaptionedModeButton::start() {
    ModeButton::start();
    writeCaption(*text, language, caption_);
}

}  // namespace nw
