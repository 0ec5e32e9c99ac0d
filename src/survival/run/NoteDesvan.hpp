#pragma once
#include "survival/run/NoteText.hpp"

namespace nw {

// The attic note: hint 5.
class NoteDesvan final : public NoteText {
public:
    NoteDesvan() : NoteText(TextId::Hint5, &LoadNotes::note_desvan) {}
};

}  // namespace nw
