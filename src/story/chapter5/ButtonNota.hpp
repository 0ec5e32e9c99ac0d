#pragma once
// "Read note": the note picture, the "Leave note" button, and the player held still.
#include "story/chapter5/NoteButton.hpp"

namespace nw {

class ButtonNota final : public NoteButton {
public:
    Ref<GameObject> button_close_nota;

    void references(References& r) const override {
        NoteButton::references(r);
        r.need("button_close_nota", button_close_nota);
    }
    void start() override { Caption(TextId::ReadNote); }
    void LeerNota();
};

}  // namespace nw
