#pragma once
#include "survival/run/NoteText.hpp"

namespace nw {

// The storage-room note: hint 2.
class NoteTrastero final : public NoteText {
public:
    NoteTrastero() : NoteText(TextId::Hint2, &LoadNotes::note_trastero) {}
};

}  // namespace nw
