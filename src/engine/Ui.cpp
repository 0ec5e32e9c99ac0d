/*
 * Works out where canvas elements land on screen and turns pointer events into button clicks.
 * Nothing is cached: scaleFactor derives pixels per canvas unit from the screen and its insets,
 * rect resolves anchors recursively up the parents, screenRect and position convert the outcome to
 * pixels, and setPosition inverts that path. A button remembers which pointer pressed it and asks
 * screenRect whether the release counts.
 */
#include "engine/Ui.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

namespace {

struct SafePixels {
    float x, y, width, height;
};

SafePixels safePixels(const Screen& s) {
    const SafeAreaInsets& in = s.safeArea;
    // At least one pixel is left even when the insets cover the screen, so the scale, which is
    // later divided by, does not become zero here.
    const float w = std::max(1.0f, static_cast<float>(s.width) - in.left - in.right);
    const float h = std::max(1.0f, static_cast<float>(s.height) - in.bottom - in.top);
    return {in.left, in.bottom, w, h};
}

// The span of `parent` along one axis that an element anchors in: the whole of it when the element
// stretches over all of it, else the part inside the safe span (all of it if none is inside).
glm::vec2 anchorSpan(float parentMin, float parentLength, float safeMin, float safeLength, bool stretches) {
    if (stretches) return {parentMin, parentLength};
    const float lo = std::max(parentMin, safeMin);
    const float hi = std::min(parentMin + parentLength, safeMin + safeLength);
    if (hi <= lo) return {parentMin, parentLength};
    return {lo, hi - lo};
}

}  // namespace

float Canvas::scaleFactor() const {
    const SafePixels safe = safePixels(engine().screen());
    // For a 1280x720 reference on a bare 720x1280 screen, fitWidth 0 gives min(0.5625, 1.78) =
    // 0.5625, while fitWidth 640 gives min(1.125, 1.78) = 1.125.
    const float width = fitWidth > 0.0f ? std::min(fitWidth, referenceResolution.x) : referenceResolution.x;
    return std::min(safe.width / width, safe.height / referenceResolution.y);
}

Rect Canvas::safeRect() const {
    const SafePixels safe = safePixels(engine().screen());
    const float k = scaleFactor();
    return {safe.x / k, safe.y / k, safe.width / k, safe.height / k};
}

float RectTransform::scale() const {
    return canvas() ? canvas()->scaleFactor() : 1.0f;
}

const Canvas* RectTransform::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::rect() const {
    const Screen& s = engine().screen();
    const float k = scale();
    const Rect screen{0, 0, s.width / k, s.height / k};
    if (gameObject().getComponent<Canvas>()) return screen;
    GameObject* p = gameObject().parent();
    RectTransform* pr = p ? p->getComponent<RectTransform>() : nullptr;
    const Rect parentRect = pr ? pr->rect() : screen;
    const Canvas* c = canvas();
    const Rect safe = c ? c->safeRect() : screen;
    const auto stretches = [&](int axis) { return anchorMin[axis] == 0.0f && anchorMax[axis] == 1.0f; };
    const glm::vec2 spanX = anchorSpan(parentRect.x, parentRect.width, safe.x, safe.width, stretches(0));
    const glm::vec2 spanY = anchorSpan(parentRect.y, parentRect.height, safe.y, safe.height, stretches(1));
    const glm::vec2 origin{spanX[0], spanY[0]}, length{spanX[1], spanY[1]};
    const glm::vec2 aMin = origin + length * anchorMin;
    const glm::vec2 aMax = origin + length * anchorMax;
    const glm::vec2 size = (aMax - aMin) + sizeDelta;
    // Example on one axis: span 0 to 1280, anchors and pivot 0.5, sizeDelta 100 and
    // anchoredPosition 10 put the pivot at 650 and the left edge at 600.
    const glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    const Rect r = rect();
    const float k = scale();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

glm::vec2 RectTransform::position() const {
    const Rect r = screenRect();
    return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

void RectTransform::setPosition(glm::vec2 screenPixels) {
    // Pixels divided by the scale are canvas units, and rect() adds anchoredPosition unscaled, so
    // this shift moves the pivot by exactly the missing distance.
    const glm::vec2 delta = (screenPixels - position()) / scale();
    anchoredPosition += delta;
}

void Button::onPointerDown(const PointerEvent& e) {
    if (interactable) pressedBy_ = e.pointerId;
}

void Button::onPointerUp(const PointerEvent& e) {
    if (pressedBy_ != e.pointerId) return;
    // Cleared before the click, so pressed() is already false inside the handler, and a release
    // outside the rectangle still ends the press.
    pressedBy_ = kNone;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (interactable && onClick && rt && rt->screenRect().contains(e.position)) onClick();
}

glm::vec4 Button::tint() const {
    glm::vec4 c = !interactable ? colors.disabledColor : pressed() ? colors.pressedColor : colors.normalColor;
    return glm::vec4(glm::vec3(c) * colors.colorMultiplier, c.a);
}

}  // namespace nw
