/*
 * Switches to the "Records" scene when its handler is called.
 */
#include "survival/menu/ButtonRecords.hpp"

#include "engine/Engine.hpp"

namespace nw {

void ButtonRecords::ButtonBack() {
    engine().loadScene("Records");
}

}  // namespace nw
