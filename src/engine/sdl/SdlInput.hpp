#pragma once
// Turns SDL's events into the engine's input: fingers (by a small id of their own), the mouse as the
// pointer -1 (or, captured, the look), keys by lower-case name and place, a gamepad's buttons as keys
// ("pad_a", "pad_start") and its sticks as the movement and look axes, losing focus as an event.
#include <SDL.h>

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace nw {

class Input;

class SdlInput final {
public:
    static constexpr float kStickDeadZone = 0.2f;

    explicit SdlInput(Input& input) : input_(input) {}
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // window: the window's size in SDL's units; screen: the drawable size in pixels.
    void handle(const SDL_Event& e, glm::ivec2 window, glm::ivec2 screen);
    void updateSticks();  // once a frame

    // "Left Shift" -> "left shift", "F11" -> "f11".
    static std::string keyName(SDL_Keycode key);
    // The key's place by its US name, whatever the layout: the key right of Tab is "q".
    static std::string placeName(SDL_Scancode code);
    static std::string padButtonName(Uint8 button);  // "" for a button the game does not use
    // A stick's raw value to -1..1 with a dead zone, so a resting stick reads exactly 0.
    static float stick(Sint16 raw);

private:
    void finger(const SDL_TouchFingerEvent& e, glm::ivec2 screen);
    void mouse(int kind, int x, int y, glm::ivec2 window, glm::ivec2 screen);
    void key(const SDL_KeyboardEvent& e);
    void gamepad(const SDL_Event& e);
    void padButton(const SDL_ControllerButtonEvent& e);
    int fingerId(SDL_FingerID id, bool create);

    Input& input_;
    std::map<SDL_FingerID, int> fingers_;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace nw
