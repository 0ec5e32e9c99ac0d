#include "frontend/menu/button_new_game.hpp"

#include "engine/Engine.hpp"
#include "frontend/ads/BannerHiding.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void button_new_game::NewGame() {
    sound_button->play();
    hideBanner(ads);
    const int chapter = SaveFile(engine().paths().persistent("/save.txt")).readInt(1);
    continuar->setActive(false);
    volver->setActive(false);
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
