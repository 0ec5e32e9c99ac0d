#pragma once
#include "survival/run/PaperButton.hpp"

namespace nw {

// Reading a note.
class ButtonNote final : public PaperReadButton {
public:
    ButtonNote() : PaperReadButton(TextId::ReadNote) {}
};

}  // namespace nw
