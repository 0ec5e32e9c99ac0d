/*
 * Takes the language from the menu's holder at start and writes the caption in it.
 */
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

void SurvivalMenuCaption::start() {
    // The holder loads its language on first use, so captions may start before it does.
    language = variables->languageCode();
    writeIn(language);
}

}  // namespace nw
