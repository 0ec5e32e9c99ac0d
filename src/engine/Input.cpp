#include "engine/Input.hpp"

#include <algorithm>
#include <cmath>

namespace nw {

float Input::axis(const std::string& name) const {
    float v = 0.0f;
    if (auto it = axes_.find(name); it != axes_.end()) v = it->second;
    // The keyboard drives the movement axes on top of whatever a gamepad set.
    if (name == "Horizontal") v += (key("d") || key("right") ? 1.0f : 0.0f) - (key("a") || key("left") ? 1.0f : 0.0f);
    if (name == "Vertical") v += (key("w") || key("up") ? 1.0f : 0.0f) - (key("s") || key("down") ? 1.0f : 0.0f);
    return std::clamp(v, -1.0f, 1.0f);
}

std::vector<InputEvent> Input::takeEvents() {
    std::vector<InputEvent> out;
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
                    held_[0] = false;
                }
                break;
            }
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.pointerId; });
            if (e.kind == InputEvent::Kind::PointerUp) {
                if (it != touches_.end()) touches_.erase(it);
            } else if (it != touches_.end()) {
                it->position = e.position;
            } else {
                touches_.push_back({e.pointerId, e.position});
            }
            break;
        }
        case InputEvent::Kind::KeyDown:
            if (!keys_.count(e.key)) keysDown_.insert(e.key);
            keys_.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            keys_.erase(e.key);
            break;
        case InputEvent::Kind::Press:
            break;
    }
}

void Input::endFrame() {
    down_[0] = down_[1] = down_[2] = false;
    keysDown_.clear();
}

}  // namespace nw
