/*
 * The banner goes at once; Survival_Menu loads through the routine that is given the click sound.
 */
#include "frontend/menu/button_survival.hpp"

#include "frontend/ads/BannerHiding.hpp"
#include "frontend/ClickThenLoad.hpp"

namespace nw {

void button_survival::SurvivalMode() {
    hideBanner(ads);
    startRoutine(ClickThenLoad(&engine(), sound_button, "Survival_Menu"));
}

}  // namespace nw
