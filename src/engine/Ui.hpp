#pragma once
// On-screen elements, laid out like a scaled canvas: rectangles anchored in their parent's rectangle,
// measured in canvas units (the reference resolution), positioned on screen in pixels. The reference
// rectangle always fits inside the screen's safe area; an element is anchored inside the part of its
// parent that lies in the safe area, except along an axis it stretches over its parent's whole
// length: backgrounds and overlays cover the whole screen.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace nw {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The root of a UI tree. Its rectangle is the screen, scaled from the reference resolution.
class Canvas final : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    int sortOrder = 0;
    // How much of the reference width, around its middle, must fit across the screen; 0: all of it.
    // A screen whose content keeps to its middle is drawn larger on a narrow (upright) screen.
    float fitWidth = 0.0f;
    // Screen pixels per canvas unit: the largest scale at which the reference rectangle (its middle
    // `fitWidth` across) fits the safe area, so a layout drawn for it is never cut on a wider,
    // taller or notched screen.
    float scaleFactor() const;
    Rect safeRect() const;  // the screen's safe area in canvas units, from the bottom-left
};

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    Rect rect() const;                         // in canvas units, relative to the canvas origin (bottom-left)
    Rect screenRect() const;                   // in screen pixels
    glm::vec2 position() const;                // the pivot in screen pixels (the element's world position)
    void setPosition(glm::vec2 screenPixels);  // moves anchoredPosition so the pivot lands there
    float scale() const;                       // screen pixels per canvas unit of the enclosing canvas
    const Canvas* canvas() const;              // the enclosing canvas (on this object or above), if any
};

// A picture. Captions are pictures too: the device renders `caption` with the bundled font when the
// sprite has no pixels of its own, so the headless device needs no image data at all.
struct Sprite {
    std::string name;
    std::string caption;
    glm::vec4 captionColor{1.0f};
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4, top row first; empty for captions
};
using SpriteRef = std::shared_ptr<const Sprite>;

enum class TextAlign { Left, Center, Right };

class Text final : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f};
    int fontSize = 32;
    TextAlign alignment = TextAlign::Center;
};

class Image final : public Component {
public:
    SpriteRef sprite;
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    bool handlesPointer() const override { return raycastTarget; }
};

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// A pressable element. Its press handler is bound by the scene builder.
class Button final : public Component {
public:
    ColorBlock colors;
    bool interactable = true;
    std::function<void()> onClick;
    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    bool pressed() const { return pressedBy_ != kNone; }
    // The tint the device multiplies into the button's image.
    glm::vec4 tint() const;

private:
    static constexpr int kNone = -1000;
    int pressedBy_ = kNone;
};

}  // namespace nw
