#pragma once
#include "survival/menu/ModeButton.hpp"

namespace nw {

// Normal has no caption of its own; it is the mode the menu opens on, so it starts red.
class ButtonNormal final : public ModeButton {
public:
    ButtonNormal() : ModeButton(1) {}
    void start() override;
};

}  // namespace nw
