/*
 * Continues without reading the save: the story level gives way to the loading screen, where
 * LoadingScreen reads the chapter.
 */
#include "frontend/menu/button_continuar.hpp"

#include "frontend/ads/BannerHiding.hpp"

namespace nw {

void button_continuar::Continuar() {
    hideBanner(ads);
    sound_button->play();
    showLoadingScreen();
    newGame->setActive(false);
    back->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
