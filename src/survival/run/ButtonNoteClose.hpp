#pragma once
#include "survival/run/PaperButton.hpp"

namespace nw {

// Closing a note.
class ButtonNoteClose final : public PaperCloseButton {
public:
    ButtonNoteClose() : PaperCloseButton(TextId::CloseNote) {}
};

}  // namespace nw
