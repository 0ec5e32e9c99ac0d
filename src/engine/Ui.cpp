#include "engine/Ui.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

float Canvas::scaleFactor() const {
    const Screen& s = engine().screen();
    // Match width and height equally (in log space), so the layout keeps its shape on any aspect.
    const float lw = std::log2(static_cast<float>(s.width) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(s.height) / referenceResolution.y);
    return std::exp2((lw + lh) * 0.5f);
}

float RectTransform::scale() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c->scaleFactor();
    return 1.0f;
}

Rect RectTransform::rect() const {
    Rect parentRect;
    GameObject* p = gameObject().parent();
    RectTransform* pr = p ? p->getComponent<RectTransform>() : nullptr;
    if (pr && !gameObject().getComponent<Canvas>()) {
        parentRect = pr->rect();
    } else {
        const Screen& s = engine().screen();
        const float k = scale();
        parentRect = {0, 0, s.width / k, s.height / k};
        if (gameObject().getComponent<Canvas>()) return parentRect;
    }
    const glm::vec2 aMin{parentRect.x + parentRect.width * anchorMin.x, parentRect.y + parentRect.height * anchorMin.y};
    const glm::vec2 aMax{parentRect.x + parentRect.width * anchorMax.x, parentRect.y + parentRect.height * anchorMax.y};
    const glm::vec2 size = (aMax - aMin) + sizeDelta;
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
    const glm::vec2 delta = (screenPixels - position()) / scale();
    anchoredPosition += delta;
}

void Button::onPointerDown(const PointerEvent& e) {
    if (interactable) pressedBy_ = e.pointerId;
}

void Button::onPointerUp(const PointerEvent& e) {
    if (pressedBy_ != e.pointerId) return;
    pressedBy_ = kNone;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (interactable && onClick && rt && rt->screenRect().contains(e.position)) onClick();
}

glm::vec4 Button::tint() const {
    glm::vec4 c = !interactable ? colors.disabledColor : pressed() ? colors.pressedColor : colors.normalColor;
    return glm::vec4(glm::vec3(c) * colors.colorMultiplier, c.a);
}

}  // namespace nw
