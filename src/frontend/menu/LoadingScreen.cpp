#include "frontend/menu/LoadingScreen.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void LoadingScreen::awake() {
    text_diary->setActive(true);
}

void LoadingScreen::onTime() {
    if (timeLeft >= 0.0f || requested_) return;
    // An index out of range loads nothing: the screen stays and the file is read again next frame.
    const int chapter = GameSave(engine().paths()).readChapter();
    if (chapter < 0 || chapter >= kChapters) return;
    requested_ = true;
    engine().loadScene("Scene_" + std::to_string(chapter + 1));
}

}  // namespace nw
