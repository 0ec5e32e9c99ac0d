/*
 * Translates SDL events into InputEvents pushed to the engine's Input, and polls gamepad sticks
 * into its named axes. handle() passes an event to a helper that builds one InputEvent, or drops
 * it when it has no usable id or name. updateSticks() works apart from events: it reads the pads
 * that gamepad() has opened, so hot-plug events must reach handle() before a stick counts.
 * Positions leave here in drawable pixels with y growing upwards, while SDL counts y downwards.
 */
#include "engine/sdl/SdlInput.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Input.hpp"

namespace nw {

// Closing a pad needs SDL's controller subsystem still running, so this object must go before the
// SDL session does.
SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

std::string SdlInput::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast matters for non-ASCII key names: their bytes can be negative as char, and tolower
    // is undefined for those.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

float SdlInput::stick(Sint16 raw) {
    // Sint16 reaches -32768, which would come out slightly below -1.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    // Rescales what lies beyond the dead zone so the output grows from 0 instead of jumping to
    // 0.2: a raw 16384 is about 0.5 and becomes (0.5 - 0.2) / 0.8 = 0.375, while full tilt still
    // gives 1.
    return std::copysign((std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

int SdlInput::fingerId(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    // A move or lift of a finger whose press was not seen gets -1, and finger() drops it.
    if (!create) return -1;
    // SDL's finger ids can be huge; the game sees the smallest id no finger on the screen holds.
    int free = 0;
    // With 0 and 1 held and 0 lifted, the next finger gets 0 again.
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == free; }))
        ++free;
    fingers_[id] = free;
    return free;
}

void SdlInput::finger(const SDL_TouchFingerEvent& e, glm::ivec2 screen) {
    InputEvent out;
    out.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
               : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                        : InputEvent::Kind::PointerMove;
    out.pointerId = fingerId(e.fingerId, e.type == SDL_FINGERDOWN);
    // -1 is also the mouse's pointer id, so letting it through would pass an unknown finger off as
    // the mouse.
    if (out.pointerId < 0) return;
    // Erased only after the lookup, so the release carries the same id as its press before that id
    // becomes free.
    if (e.type == SDL_FINGERUP) fingers_.erase(e.fingerId);
    // SDL gives touches as 0..1 fractions from the top left: (0.25, 0.1) on a 1000x500 screen
    // becomes (250, 450).
    out.position = {e.x * static_cast<float>(screen.x), (1.0f - e.y) * static_cast<float>(screen.y)};
    input_.push(std::move(out));
}

// The kind travels as an int because the header only forward-declares Input and does not know
// InputEvent.
void SdlInput::mouse(int kind, int x, int y, glm::ivec2 window, glm::ivec2 screen) {
    InputEvent out;
    out.kind = static_cast<InputEvent::Kind>(kind);
    out.pointerId = -1;
    // Window units can differ from pixels on a high-density display: a 1280x720 window with a
    // 2560x1440 drawable gives k = 2, so a click at (100, 50) lands at (200, 1340). The lower
    // bound of 1 avoids dividing by a zero size.
    const glm::vec2 k = glm::vec2(screen) / glm::max(glm::vec2(window), glm::vec2(1.0f));
    out.position = {static_cast<float>(x) * k.x, static_cast<float>(screen.y) - static_cast<float>(y) * k.y};
    input_.push(std::move(out));
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    InputEvent out;
    out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    out.key = keyName(e.keysym.sym);
    if (out.key.empty()) return;
    input_.placeKey(out.key, placeName(e.keysym.scancode));
    input_.push(std::move(out));
}

std::string SdlInput::placeName(SDL_Scancode code) {
    std::string name = SDL_GetScancodeName(code);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string SdlInput::padButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "pad_a";
        case SDL_CONTROLLER_BUTTON_B:
            return "pad_b";
        case SDL_CONTROLLER_BUTTON_X:
            return "pad_x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "pad_y";
        case SDL_CONTROLLER_BUTTON_START:
            return "pad_start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "pad_back";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "pad_up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "pad_down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "pad_left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "pad_right";
        default:
            return "";
    }
}

void SdlInput::padButton(const SDL_ControllerButtonEvent& e) {
    InputEvent out;
    out.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    out.key = padButtonName(e.button);
    if (!out.key.empty()) input_.push(std::move(out));
}

void SdlInput::gamepad(const SDL_Event& e) {
    // For an added device `which` is a device index, for a removed one an instance id, hence the
    // two different lookups.
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        return;
    }
    SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
    if (!gone) return;
    // Out of the list before closing, so updateSticks() cannot read a closed pad.
    std::erase(pads_, gone);
    SDL_GameControllerClose(gone);
}

void SdlInput::handle(const SDL_Event& e, glm::ivec2 window, glm::ivec2 screen) {
    using K = InputEvent::Kind;
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e.tfinger, screen);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches already arrive as fingers; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (SDL_GetRelativeMouseMode()) break;  // a captured mouse presses nothing on screen
            mouse(static_cast<int>(e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp), e.button.x,
                  e.button.y, window, screen);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Captured, the mouse only turns the view: it has no place on the screen.
            if (SDL_GetRelativeMouseMode())
                input_.addMouseLook({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
            else
                mouse(static_cast<int>(K::PointerMove), e.motion.x, e.motion.y, window, screen);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                InputEvent out;
                out.kind = K::FocusLost;
                input_.push(std::move(out));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            gamepad(e);
            break;
        default:
            break;
    }
}

// Sums the pads, so each of them can steer: two at 0.8 give 1.6, clamped to 1. With no pad left
// the axes are set to 0, so unplugging a tilted stick does not leave it stuck.
void SdlInput::updateSticks() {
    float h = 0, v = 0, lx = 0, ly = 0;
    for (SDL_GameController* pad : pads_) {
        // SDL's sticks read down as positive; the game's axes read up as positive.
        h += stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        v -= stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        lx += stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX));
        ly -= stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
    }
    input_.setAxis("Horizontal", std::clamp(h, -1.0f, 1.0f));
    input_.setAxis("Vertical", std::clamp(v, -1.0f, 1.0f));
    input_.setAxis("LookX", std::clamp(lx, -1.0f, 1.0f));
    input_.setAxis("LookY", std::clamp(ly, -1.0f, 1.0f));
}

}  // namespace nw
