/*
 * Writes chapter 0 before the loading screen appears, because LoadingScreen later reads the save
 * back and then loads Scene_1.
 */
#include "frontend/menu/ButtonYes.hpp"

#include "engine/Engine.hpp"
#include "frontend/ads/BannerHiding.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void ButtonYes::Yes() {
    sound_button->play();
    hideBanner(ads);
    GameSave(engine().paths()).writeChapter(0);
    showLoadingScreen();
    seguro->setActive(false);
    no->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
