#pragma once
#include "survival/run/NoteText.hpp"

namespace nw {

// The kitchen note: hint 4.
class NoteCocina final : public NoteText {
public:
    NoteCocina() : NoteText(TextId::Hint4, &LoadNotes::note_cocina) {}
};

}  // namespace nw
