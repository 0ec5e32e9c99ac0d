#include "survival/menu/ModeButton.hpp"

#include "engine/GameObject.hpp"
#include "survival/menu/ButtonPaint.hpp"
#include "survival/LocalizedText.hpp"
#include "survival/menu/ModeDescriptions.hpp"

namespace nw {

void ModeButton::start() {
    language = variables->GetLanguage();
}

Button& ModeButton::ownButton() const {
    Button* b = gameObject().getComponent<Button>();
    if (!b) throw NullReference("mode button without a Button");
    return *b;
}

void ModeButton::SetGameMode() {
    sound_button->play();
    const std::int32_t previous = variables->gameMode;
    if (previous != mode_ && previous >= 0 && previous <= 2) {
        paintWhite(*buttonOf(previous));
        paintRed(ownButton());
    }
    variables->gameMode = mode_;
    writeLocalized(*description, language, kModeDescriptions[mode_][0], kModeDescriptions[mode_][1]);
}

void CaptionedModeButton::start() {
    ModeButton::start();
    writeLocalized(*text, language, english_, spanish_);
}

}  // namespace nw
