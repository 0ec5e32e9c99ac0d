#include "frontend/more/Button_YES.hpp"

#include "engine/Engine.hpp"
#include "frontend/more/Button_MoreGames.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void Button_YES::ButtonYes() {
    sound_button->play();
    // The other language; a code that is neither stays as it is.
    if (const auto current = languageOf(language->language))
        language->language = *current == Language::English ? 1 : 0;
    SaveLanguage();

    text_language_script->ChangeText();
    button_english_button->ChangeColor();
    button_espanol_button->ChangeColor();
    text_follow_script->ChangeText();
    text_sure_script->ChangeText();
    text_yes_script->ChangeText();
    Button_MoreGames* moreGames = button_moreGames->getComponent<Button_MoreGames>();
    if (!moreGames) throw NullReference("button_moreGames carries no Button_MoreGames");
    moreGames->ChangeText();

    button_english->setActive(true);
    button_espanol->setActive(true);
    showNormalScreen(true);
    button_no->setActive(false);
    gameObject().setActive(false);
}

void Button_YES::SaveLanguage() {
    GameSave(engine().paths()).writeLanguage(language->language);
}

}  // namespace nw
