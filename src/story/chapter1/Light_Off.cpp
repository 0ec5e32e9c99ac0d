/*
 * Plays the sound and destroys the light, so nothing can switch it on again.
 */
#include "story/chapter1/Light_Off.hpp"

namespace nw {

void Light_Off::act() {
    musicSource->play();
    destroy(*light_cocina);
}

}  // namespace nw
