#include "interaction/TurnSidewaysHint.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void TurnSidewaysHint::update() {
    const Screen& s = engine().screen();
    const bool upright = s.height > s.width;
    if (upright && !upright_) {
        writeText();  // in the language of now: the More screen may have switched it
        timeLeft = kShownSeconds;
    }
    upright_ = upright;
    // Real seconds: a paused game still reads it and then sees it go.
    timeLeft -= engine().time().unscaledDeltaTime();
    const bool shown = upright && timeLeft >= 0.0f;
    if (hint->activeSelf() != shown) hint->setActive(shown);
}

void TurnSidewaysHint::writeText() {
    if (language) return writeCaption(*text, language->languageCode(), TextId::TurnSideways);
    text->text = std::string(textIn(Language::English, TextId::TurnSideways)) + "\n" +
                 std::string(textIn(Language::Spanish, TextId::TurnSideways));
}

}  // namespace nw
