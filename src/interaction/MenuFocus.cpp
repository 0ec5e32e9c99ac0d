/*
 * When a key is pressed, update() rebuilds the list of shown buttons, finds the focused one in it
 * and moves, presses or drops the focus. focus() swaps the tint and holds the button's own colour
 * in focusedColor_, so focus changes must go through it.
 */
#include "interaction/MenuFocus.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace nw {
namespace {

void collect(GameObject& o, std::vector<Button*>& out) {
    // A hidden object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    if (Button* b = o.getComponent<Button>(); b && b->enabled() && b->interactable) out.push_back(b);
    for (GameObject* c : o.children()) collect(*c, out);
}

}  // namespace

std::vector<Button*> MenuFocus::buttons() const {
    std::vector<Button*> out;
    for (const Ref<GameObject>& r : roots)
        if (r) collect(*r, out);
    return out;
}

void MenuFocus::focus(Button* b) {
    // Restored before focusedColor_ is overwritten; otherwise the old button would take the new
    // one's colour, and refocusing the same button would save the tint as its own.
    if (Button* old = focused_.get()) old->colors.normalColor = focusedColor_;
    focused_ = Ref<Button>(b);
    if (!b) return;
    focusedColor_ = b->colors.normalColor;
    b->colors.normalColor = kFocusTint;
}

void MenuFocus::pressNow(const Ref<Button>& b) {
    // Through the input queue, as a tap would: the press runs in the next frame's input pass.
    InputEvent e;
    e.kind = InputEvent::Kind::Press;
    e.button = b;
    engine().input().push(std::move(e));
}

void MenuFocus::onDisable() {
    focus(nullptr);
}

void MenuFocus::update() {
    for (const Ref<GameObject>& o : over)
        if (o && o->activeInHierarchy()) return;
    const Input& in = engine().input();
    const bool next = in.keyDown("down") || in.keyDown("pad_down") || in.keyDown("right") || in.keyDown("pad_right");
    const bool previous = in.keyDown("up") || in.keyDown("pad_up") || in.keyDown("left") || in.keyDown("pad_left");
    const bool press = in.keyDown("return") || in.keyDown("keypad enter") || in.keyDown("pad_a");
    // Works without a focus; if no back button is usable, the other keys are still handled.
    if (in.keyDown("pad_b") || in.keyDown("escape"))
        for (const Ref<Button>& b : backs)
            if (b && b->isActiveAndEnabled() && b->interactable) return pressNow(b);
    if (!next && !previous && !press) {
        if (focused_ && !focused_->isActiveAndEnabled()) focus(nullptr);  // its level was hidden
        return;
    }
    const std::vector<Button*> shown = buttons();
    if (shown.empty()) return focus(nullptr);
    auto at = std::find(shown.begin(), shown.end(), focused_.get());
    if (at == shown.end()) {
        focus(shown.front());  // the first key only shows where the focus is
        return;
    }
    if (press) return pressNow(focused_);
    const auto n = static_cast<long>(shown.size());
    // Adding n keeps the sum from going negative: with 4 buttons, back from 0 gives (0 - 1 + 4) %
    // 4 = 3, and forward from 3 gives 8 % 4 = 0.
    const long i = ((at - shown.begin()) + (next ? 1 : -1) + n) % n;
    focus(shown[static_cast<std::size_t>(i)]);
}

}  // namespace nw
