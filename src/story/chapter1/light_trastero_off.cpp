/*
 * Plays the sound, then destroys the light, both triggers and cabezaTeddy in one pass.
 */
#include "story/chapter1/light_trastero_off.hpp"

namespace nw {

void light_trastero_off::act() {
    musicSource->play();
    for (const Ref<GameObject>& gone : {light_trastero, trigger1, trigger2, cabezaTeddy}) destroy(*gone);
}

}  // namespace nw
