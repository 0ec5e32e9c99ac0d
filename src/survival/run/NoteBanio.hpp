#pragma once
#include "survival/run/NoteText.hpp"

namespace nw {

// The bathroom note: hint 3.
class NoteBanio final : public NoteText {
public:
    NoteBanio() : NoteText(TextId::Hint3, &LoadNotes::note_banio) {}
};

}  // namespace nw
