/*
 * Searches the touches by finger id, with the caller's last position as the fallback, so a control
 * whose finger has vanished stays still.
 */
#include "control/PointerPosition.hpp"

namespace nw {

glm::vec2 PointerPosition(const Input& input, int pointerId, glm::vec2 last) {
    if (pointerId < 0) return input.mousePosition();
    for (const Touch& t : input.touches())
        if (t.fingerId == pointerId) return t.position;
    return last;
}

}  // namespace nw
