#include "frontend/menu/ButtonYes.hpp"

#include "engine/Engine.hpp"
#include "frontend/ads/BannerHiding.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void ButtonYes::Yes() {
    sound_button->play();
    hideBanner(ads);
    SaveFile(engine().paths().persistent("/save.txt")).replaceField(1, 0);
    showLoadingScreen();
    seguro->setActive(false);
    no->setActive(false);
    gameObject().setActive(false);
}

}  // namespace nw
