/*
 * Turns a key or pad press into a queued button press, then late in the frame restacks the active
 * action buttons from `place` upwards. Both passes walk `actions` in order, so interact takes the
 * lowest button that can be pressed.
 */
#include "control/ActionButtons.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

bool ActionButtons::interactDown(const Input& in) {
    return in.keyDown("e") || in.keyDown("return") || in.keyDown("keypad enter") || in.keyDown("pad_a");
}

bool ActionButtons::closeDown(const Input& in) {
    return in.keyDown("pad_b");
}

bool ActionButtons::shown(const Ref<Button>& b) {
    return b && b->isActiveAndEnabled() && b->interactable;
}

void ActionButtons::press(Button& b) {
    // Through the input queue, as a tap would: the press runs in the next frame's input pass.
    InputEvent e;
    e.kind = InputEvent::Kind::Press;
    e.button = Ref<Button>(b);
    engine().input().push(std::move(e));
}

void ActionButtons::update() {
    const Input& in = engine().input();
    const bool interact = interactDown(in), close = closeDown(in);
    if (!interact && !close) return;
    if (interact)
        for (const Ref<Button>& b : actions)
            if (shown(b)) return press(*b);
    // Interact falls through to here when no action button is shown, so E or Enter also closes an
    // open paper; pad B alone skips the actions.
    for (const Ref<Button>& b : closers)
        if (shown(b)) return press(*b);
}

void ActionButtons::lateUpdate() {
    glm::vec2 at = place;
    for (const Ref<Button>& b : actions) {
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        if (auto* rt = b->gameObject().getComponent<RectTransform>()) rt->anchoredPosition = at;
        at.y += spacing;
    }
}

}  // namespace nw
