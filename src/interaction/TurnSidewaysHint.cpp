#include "interaction/TurnSidewaysHint.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void TurnSidewaysHint::update() {
    const Screen& s = engine().screen();
    const bool upright = s.height > s.width;
    if (hint->activeSelf() == upright) return;
    if (upright) writeText();  // in the language of now: the More screen may have switched it
    hint->setActive(upright);
}

void TurnSidewaysHint::writeText() {
    if (language) return writeCaption(*text, language->languageCode(), TextId::TurnSideways);
    text->text = std::string(textIn(Language::English, TextId::TurnSideways)) + "\n" +
                 std::string(textIn(Language::Spanish, TextId::TurnSideways));
}

}  // namespace nw
