/*
 * ButtonYes flips the language between 0 and 1, saves it, and then has the wired labels and both
 * language buttons read it again. The save comes before the refresh: a failed write puts the old
 * code back and rethrows, leaving the question up.
 */
#pragma once
// Confirms the language switch: the other language, saved at once, and the screen refreshed.
#include "frontend/more/LanguageButton.hpp"
#include "frontend/more/LocalizedLabel.hpp"

namespace nw {

class Button_YES final : public MoreScreenSwitch {
public:
    // The concrete loader, since ButtonYes assigns its language field directly.
    Ref<LanguageLoader> language;
    Ref<Text_Language> text_language_script;
    Ref<Button_English> button_english_button;
    Ref<Button_Espanol> button_espanol_button;
    Ref<Text_Follow> text_follow_script;
    Ref<Text_Sure> text_sure_script;
    Ref<Text_Yes> text_yes_script;
    // Objects to show or hide; the refs above reach the scripts whose text or colour is redone.
    Ref<GameObject> button_english, button_espanol, button_no;

    void references(References& r) const override {
        MoreScreenSwitch::references(r);
        r.need("language", language)
            .need("text_language_script", text_language_script)
            .need("button_english_button", button_english_button)
            .need("button_espanol_button", button_espanol_button)
            .need("text_follow_script", text_follow_script)
            .need("text_sure_script", text_sure_script)
            .need("text_yes_script", text_yes_script)
            .need("button_english", button_english)
            .need("button_espanol", button_espanol)
            .need("button_no", button_no);
    }

    void ButtonYes();
    // Writes the field as it stands, so the new language must be set before the call.
    void SaveLanguage();
};

}  // namespace nw
