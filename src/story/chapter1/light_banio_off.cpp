/*
 * Starts the sound, then destroys both the light and the trigger object.
 */
#include "story/chapter1/light_banio_off.hpp"

namespace nw {

void light_banio_off::act() {
    musicSource->play();
    destroy(*light_banio);
    destroy(*trigger);
}

}  // namespace nw
