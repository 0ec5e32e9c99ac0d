/*
 * Turns queued device events into the state components read. Events are taken from the queue in
 * one batch and applied one at a time; held keys, buttons and touches last across frames, while
 * endFrame clears what counts for one frame only. It must therefore run after the frame's readers.
 */
#include "engine/Input.hpp"

#include <algorithm>
#include <cmath>

namespace nw {

// An axis never set counts as 0. A stick at 0.5 plus the right key gives 1.5, clamped to 1;
// opposite keys cancel out.
float Input::axis(const std::string& name) const {
    float v = 0.0f;
    if (auto it = axes_.find(name); it != axes_.end()) v = it->second;
    // The keyboard drives the movement axes on top of whatever a gamepad set: the walking keys by their
    // place, so they sit under the same fingers on any layout, and the arrows.
    const auto held = [&](int i, const char* arrow) {
        return keyAt(moveKeys_[i]) || key(arrow) ? 1.0f : 0.0f;
    };
    if (name == "Horizontal") v += held(3, "right") - held(1, "left");
    if (name == "Vertical") v += held(0, "up") - held(2, "down");
    return std::clamp(v, -1.0f, 1.0f);
}

// May return its own argument by reference, so the caller's string must outlive the result.
const std::string& Input::placeOfKey(const std::string& key) const {
    auto it = placeOf_.find(key);
    return it == placeOf_.end() ? key : it->second;
}

std::vector<InputEvent> Input::takeEvents() {
    std::vector<InputEvent> out;
    // The swap leaves the queue empty, so events pushed while this batch is handled wait for the
    // next call.
    out.swap(queue_);
    return out;
}

void Input::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp: {
            if (e.pointerId < 0) {
                mouse_ = e.position;
                if (e.kind == InputEvent::Kind::PointerDown) {
                    held_[0] = true;
                    down_[0] = true;
                } else if (e.kind == InputEvent::Kind::PointerUp) {
                    // down_ stays set, so a click pressed and released within one frame is still
                    // seen.
                    held_[0] = false;
                }
                break;
            }
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.pointerId; });
            if (e.kind == InputEvent::Kind::PointerUp) {
                if (it != touches_.end()) touches_.erase(it);
            } else if (it != touches_.end()) {
                // A second press from a known finger only moves it, keeping one entry per finger.
                it->position = e.position;
            } else {
                touches_.push_back({e.pointerId, e.position});
            }
            break;
        }
        case InputEvent::Kind::KeyDown:
            // Repeated key-downs of a held key do not count as new presses.
            if (!keys_.count(e.key)) keysDown_.insert(e.key);
            keys_.insert(e.key);
            places_.insert(placeOfKey(e.key));
            break;
        case InputEvent::Kind::KeyUp:
            keys_.erase(e.key);
            places_.erase(placeOfKey(e.key));
            break;
        case InputEvent::Kind::FocusLost:
            focusLost_ = true;
            // Keys let go while another window has the keyboard never arrive: forget them all.
            keys_.clear();
            places_.clear();
            break;
        case InputEvent::Kind::Press:
            break;
    }
}

void Input::endFrame() {
    down_[0] = down_[1] = down_[2] = false;
    keysDown_.clear();
    focusLost_ = false;
    // Mouse movement adds up over the frame, so it has to start again from zero.
    mouseLook_ = glm::vec2(0.0f);
}

}  // namespace nw
