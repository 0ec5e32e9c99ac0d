#pragma once
// A note of the run: its hint on the paper, and on its first reading ever its flag in notes.txt.
// Members name their hint and their flag.
#include "survival/run/LoadNotes.hpp"
#include "survival/run/PaperText.hpp"

namespace nw {

class NoteText : public PaperText {
public:
    Ref<LoadNotes> note_loader;

    void references(References& r) const override {
        PaperText::references(r);
        r.need("note_loader", note_loader);
    }

protected:
    NoteText(TextId words, std::int32_t LoadNotes::*flag) : PaperText(words), flag_(flag) {}
    // Found for good: written once, only when the flag was still 0.
    void afterWriting() override;

private:
    std::int32_t LoadNotes::*flag_;
};

}  // namespace nw
