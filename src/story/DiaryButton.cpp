/*
 * Holds the caption, page and collider steps that the open and close buttons combine. Caption also
 * stores the language that ShowPages reads later, so it has to run first.
 */
#include "story/DiaryButton.hpp"

#include "engine/Physics.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void DiaryButton::Caption(TextId caption) {
    language = variables->languageCode();
    writeCaption(*button_text, language, caption);
}

void DiaryButton::ShowPages(bool shown) const {
    // An unsupported language code yields no page set, so nothing is dereferenced.
    if (const auto pages = localized(language, diario_eng, diario)) (*pages)->setActive(shown);
}

void DiaryButton::SetDiaryVolume(bool on) const {
    Collider* volume = obj_diario->getComponent<Collider>();
    if (!volume) throw NullReference("obj_diario has no collider");
    volume->setEnabled(on);
}

}  // namespace nw
