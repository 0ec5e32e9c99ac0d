#pragma once
#include "survival/menu/ModeButton.hpp"

namespace nw {

// Normal has no caption of its own; it is the mode the menu opens on, so it starts red.
class ButtonNormal final : public ModeButton {
public:
    Ref<Button> button_explore, button_difficult;
    ButtonNormal() : ModeButton(1) {}
    void start() override;

protected:
    Ref<Button> buttonOf(std::int32_t otherMode) const override;
};

}  // namespace nw
