/*
 * Switches to the "Survival_Menu" scene when its handler is called.
 */
#include "survival/records/Button_Back.hpp"

#include "engine/Engine.hpp"

namespace nw {

void Button_Back::ButtonBack() {
    engine().loadScene("Survival_Menu");
}

}  // namespace nw
