#include "story/DiaryButton.hpp"

#include "engine/Physics.hpp"
#include "story/StoryText.hpp"

namespace nw {

void DiaryButton::Caption(const char* english, const char* spanish) {
    language = variables->language;
    WriteByLanguage(*button_text, language, english, spanish);
}

void DiaryButton::ShowPages(bool shown) const {
    if (language == 1) diario->setActive(shown);
    if (language == 0) diario_eng->setActive(shown);
}

void DiaryButton::SetDiaryVolume(bool on) const {
    Collider* volume = obj_diario->getComponent<Collider>();
    if (!volume) throw NullReference("obj_diario has no collider");
    volume->setEnabled(on);
}

}  // namespace nw
