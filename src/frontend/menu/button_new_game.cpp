/*
 * The saved chapter decides whether a press loads at once or asks before progress is overwritten.
 */
#include "frontend/menu/button_new_game.hpp"

#include "engine/Engine.hpp"
#include "frontend/ads/BannerHiding.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void button_new_game::NewGame() {
    sound_button->play();
    hideBanner(ads);
    const int chapter = GameSave(engine().paths()).readChapter();
    continuar->setActive(false);
    volver->setActive(false);
    // Chapter 0 goes straight to loading; 2 asks first, and ButtonYes then writes 0.
    if (chapter <= 0) {
        showLoadingScreen();
    } else {
        seguro->setActive(true);
        yes->setActive(true);
        no->setActive(true);
    }
    gameObject().setActive(false);
}

}  // namespace nw
