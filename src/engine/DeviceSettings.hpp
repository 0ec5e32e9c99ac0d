#pragma once
// What the player set that a device applies itself: loudness, brightness, the window's mode, the 3D
// view's resolution. The game writes it (from the settings file and screen); a device reads it every
// frame, so a change shows at once. The headless device has nothing to apply.

namespace nw {

struct DeviceSettings {
    float masterVolume = 1.0f;   // 0..1, every sound
    float effectsVolume = 1.0f;  // 0..1, sounds not marked as ambience
    float gamma = 1.0f;          // brightness: output = colour ^ (1 / gamma); above 1 lifts the dark
    bool fullscreen = false;     // the desktop window fills the screen
    bool mouseLook = false;      // the desktop mouse turns the view without dragging (captured)
    float renderScale = 1.0f;    // 0.5..1: the 3D view is drawn at this share of the screen and scaled up
};

}  // namespace nw
