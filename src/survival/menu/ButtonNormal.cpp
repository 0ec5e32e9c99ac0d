/*
 * Runs the shared mode-button start-up, then paints its own button red to match the mode the menu
 * opens on.
 */
#include "survival/menu/ButtonNormal.hpp"

#include "survival/menu/ButtonPaint.hpp"

namespace nw {

void ButtonNormal::start() {
    ModeButton::start();
    paintRed(ownButton());
}

}  // namespace nw
