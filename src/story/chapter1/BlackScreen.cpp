/*
 * Counts down by frame time and removes the overlay at zero.
 */
#include "story/chapter1/BlackScreen.hpp"

namespace nw {

void BlackScreen::update() {
    timeLeft -= deltaTime();
    if (timeLeft <= 0.0f) destroy(gameObject());
}

}  // namespace nw
