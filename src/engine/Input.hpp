#pragma once
// Input state as components read it, and the queue of events the devices feed it.
// Events are applied in the frame's input pass, in arrival order.
#include <array>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.hpp"

namespace nw {

class Button;

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Press, FocusLost };
    Kind kind = Kind::PointerMove;
    int pointerId = -1;  // touches: finger id (0 or more); mouse: -1
    glm::vec2 position{0.0f};
    std::string key;     // lower-case key name: "space", "w", "left", "f11"; gamepad: "pad_a", "pad_start"
    Ref<Button> button;  // Press: a button pressed directly (the scenario runner's `press`)
};

class Input final {
public:
    // --- what components read ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    glm::vec2 mousePosition() const { return mouse_; }
    bool mouseButton(int b) const { return b >= 0 && b < 3 && held_[b]; }
    bool mouseButtonDown(int b) const { return b >= 0 && b < 3 && down_[b]; }  // went down this frame
    bool key(const std::string& name) const { return keys_.count(name) != 0; }
    bool keyDown(const std::string& name) const { return keysDown_.count(name) != 0; }  // this frame
    const std::set<std::string>& keysDownThisFrame() const { return keysDown_; }
    // A key by its place on the keyboard (US names): what movement reads, whatever the layout.
    bool keyAt(const std::string& place) const { return places_.count(place) != 0; }
    float axis(const std::string& name) const;  // "Horizontal", "Vertical", "LookX", "LookY"
    // The window lost the player's attention this frame (another window, the phone's home button).
    bool focusLost() const { return focusLost_; }
    // The captured mouse's movement this frame, in pixels (right and up positive).
    glm::vec2 mouseLook() const { return mouseLook_; }
    // Where the four walking keys are: forward, left, back, right, by place.
    using MoveKeys = std::array<std::string, 4>;
    void setMoveKeys(const MoveKeys& keys) { moveKeys_ = keys; }
    const MoveKeys& moveKeys() const { return moveKeys_; }
    void setCursorLocked(bool locked) { cursorLocked_ = locked; }
    bool cursorLocked() const { return cursorLocked_; }

    // --- what devices feed ---
    void push(InputEvent e) { queue_.push_back(std::move(e)); }
    void setAxis(const std::string& name, float value) { axes_[name] = value; }
    void addMouseLook(glm::vec2 pixels) { mouseLook_ += pixels; }
    // Where the key named `key` sits, by its US name ("w" wherever the layout puts W); a key never
    // placed is at the place of its own name (the headless device's keys).
    void placeKey(const std::string& key, const std::string& place) { placeOf_[key] = place; }
    std::vector<InputEvent> takeEvents();
    void apply(const InputEvent& e);  // update state for one event
    void endFrame();                  // forget this frame's "went down" flags

    // Where a key sits, by its US name (the key's own name where the device never said).
    const std::string& placeOfKey(const std::string& key) const;

private:
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    glm::vec2 mouse_{0.0f};
    bool held_[3] = {false, false, false};
    bool down_[3] = {false, false, false};
    std::set<std::string> keys_, keysDown_, places_;
    MoveKeys moveKeys_{"w", "a", "s", "d"};
    glm::vec2 mouseLook_{0.0f};
    bool focusLost_ = false;
    std::map<std::string, float> axes_;
    std::map<std::string, std::string> placeOf_;
    bool cursorLocked_ = false;
};

}  // namespace nw
