/*
 * Switches the light on and plays the clip that start() set.
 */
#include "story/chapter1/light_medio.hpp"

namespace nw {

void light_medio::act() {
    lightmedio->setActive(true);
    musicSource->play();
}

}  // namespace nw
