#pragma once
// The look pad: how far its own finger moved since the previous frame.
#include <glm/glm.hpp>

#include "engine/Component.hpp"

namespace nw {

class TouchField final : public Component {
public:
    glm::vec2 TouchDist{0.0f};   // pixels moved since the previous frame; (0, 0) while idle
    glm::vec2 PointerOld{0.0f};  // the pointer's position in the previous frame
    int PointerId = 0;
    bool Pressed = false;

    void update() override;
    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    // Hidden while held: no stale drag keeps turning the view.
    void onDisable() override;

private:
    unsigned long seenFrame_ = 0;  // the last frame this pad updated in
};

}  // namespace nw
