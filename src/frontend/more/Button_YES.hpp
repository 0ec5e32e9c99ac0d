#pragma once
// Confirms the language switch: the other language, saved at once, and the screen refreshed.
#include "frontend/more/LanguageButton.hpp"
#include "frontend/more/LocalizedLabel.hpp"

namespace nw {

class Button_YES final : public MoreScreenSwitch {
public:
    Ref<LanguageLoader> language;
    Ref<Text_Language> text_language_script;
    Ref<Button_English> button_english_button;
    Ref<Button_Espanol> button_espanol_button;
    Ref<Text_Follow> text_follow_script;
    Ref<Text_Sure> text_sure_script;
    Ref<Text_Yes> text_yes_script;
    Ref<GameObject> button_english, button_espanol, button_no;

    void ButtonYes();
    void SaveLanguage();
};

}  // namespace nw
