#pragma once
// "Leave note": hides the note and frees the player; the prompt offers "Read note" again by itself.
#include "story/chapter5/NoteButton.hpp"

namespace nw {

class ButtonNotaClose final : public NoteButton {
public:
    void start() override { Caption(TextId::LeaveNote); }
    void DejarNota();
};

}  // namespace nw
