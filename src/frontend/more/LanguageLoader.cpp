/*
 * Reads the saved language into the field the More screen shares, then activates what displays it.
 */
#include "frontend/more/LanguageLoader.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void LanguageLoader::start() {
    // Must come first: the labels read the code in awake, and until this call it is still 0.
    Load();
    text_language->setActive(true);
    text_follow->setActive(true);
    button_english->setActive(true);
    button_espanol->setActive(true);
    button_moreGames->setActive(true);
    if (button_rate) button_rate->setActive(true);
}

void LanguageLoader::Load() {
    language = GameSave(engine().paths()).readLanguage();
}

}  // namespace nw
