#pragma once
#include "survival/run/NoteText.hpp"

namespace nw {

// The bedroom note: hint 1.
class Note1 final : public NoteText {
public:
    Note1() : NoteText(TextId::Hint1, &LoadNotes::note_dormitorio) {}
};

}  // namespace nw
