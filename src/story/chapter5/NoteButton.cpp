/*
 * Keeps the caption and the prompt-volume switch that both note buttons call.
 */
#include "story/chapter5/NoteButton.hpp"

#include "engine/Physics.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void NoteButton::Caption(TextId caption) {
    language = variables->languageCode();
    writeCaption(*button_text, language, caption);
}

void NoteButton::SetNoteVolume(bool on) const {
    Collider* volume = obj_nota->getComponent<Collider>();
    // A note without a collider throws here, naming the field, before the pointer is used.
    if (!volume) throw NullReference("obj_nota has no collider");
    volume->setEnabled(on);
}

}  // namespace nw
