#pragma once
// Where a control's pointer is now. A control follows its own finger by the finger's id, so lifting
// another finger (which shifts the touch list) never moves it; a mouse pointer (negative id) follows
// the mouse.
#include <glm/glm.hpp>

#include "engine/Input.hpp"

namespace nw {

// `last` is returned for a finger that is no longer listed (its release is on its way).
glm::vec2 PointerPosition(const Input& input, int pointerId, glm::vec2 last);

}  // namespace nw
