/*
 * Maps another mode's number to its button: 0 gives explore, anything else normal.
 */
#include "survival/menu/ButtonDifficult.hpp"

namespace nw {

Ref<Button> ButtonDifficult::buttonOf(std::int32_t otherMode) const {
    return otherMode == 0 ? button_explore : button_normal;
}

}  // namespace nw
