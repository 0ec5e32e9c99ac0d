/*
 * Shared exits of the menu buttons: leaveFor changes the scene itself, while showLoadingScreen
 * only activates two objects, so its callers hide the banner themselves.
 */
#include "frontend/menu/MenuButton.hpp"

#include "frontend/ClickThenLoad.hpp"
#include "frontend/ads/BannerHiding.hpp"

namespace nw {

void MenuButton::leaveFor(const char* scene) {
    hideBanner(ads);
    startRoutine(ClickThenLoad(&engine(), sound_button, scene));
}

void MenuLoadingButton::showLoadingScreen() {
    loadingscreen->setActive(true);
    loading->setActive(true);
}

}  // namespace nw
