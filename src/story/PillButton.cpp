#include "story/PillButton.hpp"

#include "story/StoryText.hpp"

namespace nw {

void PillButton::start() {
    language = variables->language;
    WriteByLanguage(*button_text, language, "Take pill", "Tomar pastilla");
}

void PillButton::TakePill() {
    destroy(*pill);
    destroy(*headache);
    variables->headache = headacheAfter_;
    text_pill->setActive(true);
    gameObject().setActive(false);
}

}  // namespace nw
