#pragma once
#include "engine/Component.hpp"

namespace nw {

// The records screen's way back to the survival menu, at once, without a click.
class Button_Back final : public Component {
public:
    void ButtonBack();
};

}  // namespace nw
