#include "frontend/menu/LoadingScreen.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void LoadingScreen::awake() {
    text_diary->setActive(true);
}

void LoadingScreen::onTime() {
    if (timeLeft >= 0.0f || requested_) return;
    requested_ = true;  // the load happens at the end of the frame; ask once, log once
    int chapter = -1;
    try {
        chapter = GameSave(engine().paths()).readChapter();
    } catch (const SaveFileError& e) {
        engine().log().write(std::string("LoadingScreen: ") + e.what() + "; back to the menu");
        engine().loadScene("Menu");
        return;
    }
    if (chapter < 0 || chapter >= kChapters) {
        // Nothing to load: rather than leave the player on this screen for ever, the menu again.
        engine().log().write("LoadingScreen: chapter " + std::to_string(chapter) +
                             " in save.txt is not 0 to " + std::to_string(kChapters - 1) +
                             "; back to the menu");
        engine().loadScene("Menu");
        return;
    }
    engine().loadScene("Scene_" + std::to_string(chapter + 1));
}

}  // namespace nw
