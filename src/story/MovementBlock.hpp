#pragma once
// The movement block of the diary and the note: while it is up it covers the stick, so no new touch
// reaches it, and a finger already on the stick when it comes up is let go, so a walking player stops.
#include "control/Joystick.hpp"

namespace nw {

class MovementBlock final : public Component {
public:
    Ref<Joystick> stick;
    void references(References& r) const override { r.need("stick", stick); }

    void onEnable() override;
};

}  // namespace nw
