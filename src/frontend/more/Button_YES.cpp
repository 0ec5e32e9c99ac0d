#include "frontend/more/Button_YES.hpp"

#include "engine/Engine.hpp"
#include "frontend/more/Button_MoreGames.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void Button_YES::ButtonYes() {
    sound_button->play();
    // The other language; a code that is neither stays as it is. Switched only if the save holds:
    // on a failed write the screen stays as it was, asking, and a second press tries again.
    const int before = language->language;
    if (const auto current = languageOf(before)) language->language = *current == Language::English ? 1 : 0;
    try {
        SaveLanguage();
    } catch (...) {
        language->language = before;
        throw;
    }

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
