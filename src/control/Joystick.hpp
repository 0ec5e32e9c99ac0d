#pragma once
// The on-screen stick: a round background whose knob follows the finger that pressed it.
#include <glm/glm.hpp>

#include "engine/Audio.hpp"
#include "engine/Ui.hpp"

namespace nw {

class Joystick final : public Component {
public:
    static constexpr float kDeadZone = 0.01f;  // a tremor below 1 % of the radius does not move
    static constexpr float kFullTilt = 0.25f;  // a quarter of the radius is full speed

    Ref<RectTransform> Background;  // the stick's own element, taken at start-up
    bool Pressed = false;
    int PointerId = 0;             // finger id, negative for the mouse
    Ref<RectTransform> Handle;     // the knob; else the first child's element
    float HandleRange = 1.0f;      // knob travel as a fraction of the half width
    Ref<AudioSource> musicSource;  // plays while the stick is held
    glm::vec2 InputVector{0.0f};   // deflection, length 0..1

    void references(References& r) const override { r.may("Handle", Handle).may("musicSource", musicSource); }

    // The output with its dead zone and ramp.
    glm::vec2 AxisNormalized() const;

    void start() override;
    void update() override;
    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    // Hidden while held (movement switched off): released, so the player does not walk on.
    void onDisable() override { release(); }
    // Lets go of the finger that holds the stick: the knob recentres and the player stops.
    void release();

private:
    glm::vec2 lastPointer_{0.0f};
};

}  // namespace nw
