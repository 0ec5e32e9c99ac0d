/*
 * Sets the flag before SaveNotes, which writes the fields as they stand.
 */
#include "survival/run/NoteText.hpp"

namespace nw {

void NoteText::afterWriting() {
    LoadNotes& notes = *note_loader;
    if (notes.*flag_ != 0) return;
    notes.*flag_ = 1;
    notes.SaveNotes();
}

}  // namespace nw
