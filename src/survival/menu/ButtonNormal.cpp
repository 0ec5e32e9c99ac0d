#include "survival/menu/ButtonNormal.hpp"

#include "survival/menu/ButtonPaint.hpp"

namespace nw {

void ButtonNormal::start() {
    ModeButton::start();
    paintRed(ownButton());
}

Ref<Button> ButtonNormal::buttonOf(std::int32_t otherMode) const {
    return otherMode == 0 ? button_explore : button_difficult;
}

}  // namespace nw
