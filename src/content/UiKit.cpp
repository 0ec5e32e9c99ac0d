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

GameObject& element(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                    glm::vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.5f);
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return o;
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

void keepCentred(GameObject& canvas) {
    const glm::vec2 centre = canvas.getComponent<Canvas>()->referenceResolution * 0.5f;
    for (GameObject* child : canvas.children()) {
        auto* rt = child->getComponent<RectTransform>();
        if (!rt || rt->anchorMin != glm::vec2(0.0f) || rt->anchorMax != glm::vec2(0.0f)) continue;
        rt->anchorMin = rt->anchorMax = glm::vec2(0.5f);
        rt->anchoredPosition -= centre;
    }
}

}  // namespace nw::ui
