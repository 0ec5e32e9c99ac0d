/*
 * Swaps the prompt for the diary's pages and the close button.
 */
#include "story/chapter1/Button_OpenDiario.hpp"

namespace nw {

void Button_OpenDiario::start() {
    Caption(TextId::ReadDiary);
    // Set here so that the play() in OpenDiary has its clip.
    musicSource->setClip(musicClip);
}

void Button_OpenDiario::OpenDiary() {
    musicSource->play();
    ShowPages(true);
    button_close_diario->setActive(true);
    movementBlock->setActive(true);
    SetDiaryVolume(false);
    gameObject().setActive(false);
}

}  // namespace nw
