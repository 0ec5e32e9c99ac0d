#include "survival/run/PaperButton.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void PaperButton::start() {
    writeCaption(*button_text, language->language, caption_);
}

void PaperReadButton::ReadNote() {
    button_note_close->setActive(true);
    bloqueo_pantalla->setActive(true);
    note_text->setActive(true);  // first time: the words are written, and a note is recorded as found
    note_img->setActive(true);
    sound_note->play();
    gameObject().setActive(false);
}

void PaperCloseButton::CloseNote() {
    bloqueo_pantalla->setActive(false);
    note_text->setActive(false);
    note_img->setActive(false);
    sound_note->play();
    gameObject().setActive(false);
}

}  // namespace nw
