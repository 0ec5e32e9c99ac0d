/*
 * Hides the banner at once, then loads More through the click routine.
 */
#include "frontend/button_more.hpp"

#include "frontend/BannerHiding.hpp"
#include "frontend/ClickThenLoad.hpp"

namespace nw {

void button_more::ButtonMore() {
    hideBanner(ads);
    startRoutine(ClickThenLoad(&engine(), sound_button, "More"));
}

}  // namespace nw
