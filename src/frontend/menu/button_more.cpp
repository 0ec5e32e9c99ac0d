/*
 * Hides the banner first, then starts the routine that loads More after the click.
 */
#include "frontend/menu/button_more.hpp"

#include "frontend/ads/BannerHiding.hpp"
#include "frontend/ClickThenLoad.hpp"

namespace nw {

void button_more::ButtonMore() {
    hideBanner(ads);
    startRoutine(ClickThenLoad(&engine(), sound_button, "More"));
}

}  // namespace nw
