/*
 * Counts frame time down and, on the first frame below zero, plays the clock and destroys its own
 * object.
 */
#include "survival/run/AudioClock.hpp"

namespace nw {

void AudioClock::update() {
    time -= deltaTime();
    if (time >= 0.0f) return;
    sound_clock->play();
    destroy(gameObject());
}

}  // namespace nw
