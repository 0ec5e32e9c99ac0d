/*
 * Builds canvases and the elements on them, turning positions given from a parent's bottom-left
 * into anchors, offsets and size deltas. Labels, images and buttons all go through element(),
 * which anchors them at the parent's middle or stretches them over it. Later calls to moveTo() and
 * reanchor() work out where an element stands from its own rect and its parent's size, so nothing
 * about the layout is stored apart. Parents must therefore have their canvas or rect set up before
 * children are placed in them.
 */
#include "content/UiKit.hpp"

namespace nw::ui {

SpriteRef caption(const std::string& name, const std::string& text, glm::vec4 color) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->caption = text;
    s->captionColor = color;
    return s;
}

GameObject& canvas(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& o = scene.createObject(name);
    o.addComponent<Canvas>().sortOrder = sortOrder;
    o.addComponent<RectTransform>();
    return o;
}

// Climbs the parents until a Canvas gives its reference resolution, then adds each level's size on
// the way back: the anchors' share of the parent plus sizeDelta. An element without a
// RectTransform counts as zero in size, and one without a parent is measured against 1280 x 720.
glm::vec2 layoutSize(const GameObject& element) {
    if (const auto* c = element.getComponent<Canvas>()) return c->referenceResolution;
    const auto* rt = element.getComponent<RectTransform>();
    if (!rt) return glm::vec2(0.0f);
    const GameObject* parent = element.parent();
    const glm::vec2 parentSize = parent ? layoutSize(*parent) : glm::vec2(1280.0f, 720.0f);
    return (rt->anchorMax - rt->anchorMin) * parentSize + rt->sizeDelta;
}

void keepToTheMiddle(GameObject& canvas) {
    canvas.getComponent<Canvas>()->fitWidth = kMiddleColumnWidth;
}

GameObject& element(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                    glm::vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = glm::vec2(0.5f);
    rt.pivot = glm::vec2(0.5f);
    const glm::vec2 parentSize = layoutSize(parent);
    // Both size and centre must match exactly; a full-size element placed off centre keeps a fixed
    // size.
    if (size == parentSize && center == parentSize * 0.5f) {
        // Drawn over the whole of its parent: it stretches with it, a backdrop over any screen.
        rt.anchorMin = glm::vec2(0.0f);
        rt.anchorMax = glm::vec2(1.0f);
        rt.sizeDelta = glm::vec2(0.0f);
        return o;
    }
    // On a 1280 x 720 parent, a centre of {640, 470} becomes an offset of {0, 110} from the
    // middle.
    rt.anchoredPosition = center - parentSize * 0.5f;
    rt.sizeDelta = size;
    return o;
}

namespace {

// Where the element's pivot stands on the 1280 x 720 layout, from its parent's bottom-left.
glm::vec2 layoutPivot(const RectTransform& rt, glm::vec2 parentSize) {
    const glm::vec2 aMin = rt.anchorMin * parentSize, aMax = rt.anchorMax * parentSize;
    return aMin + (aMax - aMin) * rt.pivot + rt.anchoredPosition;
}

glm::vec2 parentLayoutSize(const GameObject& element) {
    const GameObject* parent = element.parent();
    return parent ? layoutSize(*parent) : glm::vec2(1280.0f, 720.0f);
}

}  // namespace

void moveTo(GameObject& element, glm::vec2 center) {
    auto& rt = *element.getComponent<RectTransform>();
    const glm::vec2 size = layoutSize(element);
    // The offset places the pivot, not the centre: with pivot {0, 0} and size {100, 40} the pivot
    // goes {50, 20} below and left of `center`.
    const glm::vec2 pivotWanted = center + (rt.pivot - glm::vec2(0.5f)) * size;
    rt.anchoredPosition += pivotWanted - layoutPivot(rt, parentLayoutSize(element));
}

void reanchor(GameObject& element, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    auto& rt = *element.getComponent<RectTransform>();
    const glm::vec2 parentSize = parentLayoutSize(element);
    // Size and pivot are measured before the anchors change, because both are computed from the
    // old ones.
    const glm::vec2 size = layoutSize(element);
    const glm::vec2 pivotAt = layoutPivot(rt, parentSize);
    const glm::vec2 newMin = anchorMin * parentSize, newMax = anchorMax * parentSize;
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    // Anchors that meet in one point span nothing, so sizeDelta is then the whole size.
    rt.sizeDelta = size - (newMax - newMin);
    // Pinned to {0.5, 1} on 1280 x 720, a pivot at {640, 470} gets the offset {0, -250}.
    rt.anchoredPosition = pivotAt - (newMin + (newMax - newMin) * rt.pivot);
}

GameObject& fullScreen(Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = glm::vec2(0.0f);
    rt.anchorMax = glm::vec2(1.0f);
    rt.sizeDelta = glm::vec2(0.0f);
    return o;
}

Text& label(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
            const std::string& text, int fontSize, glm::vec4 color) {
    GameObject& o = element(scene, parent, name, center, size);
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Image& image(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
             SpriteRef sprite, glm::vec4 color) {
    GameObject& o = element(scene, parent, name, center, size);
    auto& img = o.addComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    return img;
}

Button& button(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
               SpriteRef sprite) {
    Image& img = image(scene, parent, name, center, size, std::move(sprite));
    return img.gameObject().addComponent<Button>();
}

}  // namespace nw::ui
