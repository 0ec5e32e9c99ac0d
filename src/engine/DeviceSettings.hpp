#pragma once
// What the player set that a device applies itself: loudness, brightness, the window's mode, the 3D
// view's resolution. The game writes it (from the settings file and screen); a device reads it every
// frame, so a change shows at once. The headless device has nothing to apply.
#include <optional>

namespace nw {

struct DeviceSettings {
    // The 3D view's pixels a screen gets when the player chose no resolution: 1280x720's. A phone's
    // larger screen draws its 3D view at a lower share, and its interface at full sharpness.
    static constexpr double kAutomaticViewPixels = 1280.0 * 720.0;

    float masterVolume = 1.0f;   // 0..1, every sound
    float effectsVolume = 1.0f;  // 0..1, sounds not marked as ambience
    float gamma = 1.0f;          // brightness: output = colour ^ (1 / gamma); above 1 lifts the dark
    bool fullscreen = false;     // the desktop window fills the screen
    bool mouseLook = false;      // the desktop mouse turns the view without dragging (captured)
    // 0.5..1: the 3D view is drawn at this share of the screen and scaled up; unset: chosen by the
    // screen's size (automaticRenderScale).
    std::optional<float> renderScale;

    // The share in use on a screen of that many pixels.
    float renderScaleFor(int width, int height) const;
    // The share that keeps the 3D view near kAutomaticViewPixels, in whole 5 % steps within 0.5..1.
    static float automaticRenderScale(int width, int height);
};

}  // namespace nw
