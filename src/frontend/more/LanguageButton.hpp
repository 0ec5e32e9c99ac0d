#pragma once
// The two language buttons of the More screen. The current language's button is red, the other
// white; pressing the other one asks whether the player is sure.
#include "engine/Ui.hpp"
#include "frontend/more/LanguageLoader.hpp"
#include "frontend/more/MoreScreenSwitch.hpp"

namespace nw {

class LanguageButton : public MoreScreenSwitch {
public:
    static constexpr glm::vec4 kRed{1, 0, 0, 1};
    static constexpr glm::vec4 kWhite{1, 1, 1, 1};

    Ref<LanguageSource> language;
    Ref<GameObject> button_yes, button_no;

    void references(References& r) const override {
        MoreScreenSwitch::references(r);
        r.need("language", language).need("button_yes", button_yes).need("button_no", button_no);
    }

    void awake() override;
    void ChangeColor();

protected:
    explicit LanguageButton(int code) : code_(code) {}
    void askToSwitch(const Ref<GameObject>& otherButton);

private:
    void paint(glm::vec4 color);
    int code_;  // the language this button picks
};

class Button_English final : public LanguageButton {
public:
    Ref<GameObject> button_espanol;

    void references(References& r) const override {
        LanguageButton::references(r);
        r.need("button_espanol", button_espanol);
    }

    Button_English() : LanguageButton(0) {}
    void ButtonEnglish() { askToSwitch(button_espanol); }
};

class Button_Espanol final : public LanguageButton {
public:
    Ref<GameObject> button_english;

    void references(References& r) const override {
        LanguageButton::references(r);
        r.need("button_english", button_english);
    }

    Button_Espanol() : LanguageButton(1) {}
    void ButtonEspanol() { askToSwitch(button_english); }
};

}  // namespace nw
