/*
 * Maps another mode's number to its button: 1 gives normal, anything else difficult.
 */
#include "survival/menu/ButtonExplore.hpp"

namespace nw {

Ref<Button> ButtonExplore::buttonOf(std::int32_t otherMode) const {
    return otherMode == 1 ? button_normal : button_difficult;
}

}  // namespace nw
