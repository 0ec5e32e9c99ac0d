#pragma once
// Small helpers scene builders use to lay out on-screen elements in canvas units (1280 x 720).
// Builders draw for that one shape, from the bottom-left; the kit anchors what they place at the
// middle of its parent, so a layout stays whole and centred on any screen, and `pin` keeps the few
// elements that belong to an edge or a corner (the stick, the pause button, a run's labels) there.
#include <string>

#include "engine/Scene.hpp"
#include "engine/Ui.hpp"
#include "text/Texts.hpp"

namespace nw::ui {

// A caption picture: the device draws the text with the bundled font.
SpriteRef caption(const std::string& name, const std::string& text, glm::vec4 color = glm::vec4(1.0f));

// A text of the tables in one language: a caption picture's words, or a label's first words.
inline std::string words(Language language, TextId id) {
    return std::string(textIn(language, id));
}

GameObject& canvas(Scene& scene, const std::string& name = "Canvas", int sortOrder = 0);

// A canvas whose screens keep to the middle of the layout (menus in a column): only that much must
// fit across the screen, so held upright they are drawn as large as it allows.
inline constexpr float kMiddleColumnWidth = 760.0f;
void keepToTheMiddle(GameObject& canvas);

// An element centred at `center` (canvas units from its parent's bottom-left, as the parent stands
// on the 1280 x 720 layout) of `size`, anchored at its parent's middle. One drawn over the whole of
// its parent stretches with it instead.
GameObject& element(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                    glm::vec2 size);

// A full-screen element (backdrops, screens that cover everything).
GameObject& fullScreen(Scene& scene, GameObject& parent, const std::string& name);

Text& label(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
            const std::string& text, int fontSize = 32, glm::vec4 color = glm::vec4(1.0f));

Image& image(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
             SpriteRef sprite, glm::vec4 color = glm::vec4(1.0f));

// A button with a picture; its press is bound through the content kit (kit::press, kit::bindPress).
Button& button(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
               SpriteRef sprite);

// Anchors the element at `anchorMin`..`anchorMax` (fractions of its parent) where it stands on the
// 1280 x 720 layout, so on other shapes it keeps its distance from them.
void reanchor(GameObject& element, glm::vec2 anchorMin, glm::vec2 anchorMax);

// Keeps the element at its distance from one point of its parent: {0, 0} the bottom-left corner,
// {0.5, 1} the middle of the top edge, ...
inline void pin(GameObject& element, glm::vec2 anchor) {
    reanchor(element, anchor, anchor);
}

// Moves the element so its centre stands at `center` on the 1280 x 720 layout (from its parent's
// bottom-left), keeping its anchors.
void moveTo(GameObject& element, glm::vec2 center);

// The element's size on the 1280 x 720 layout, in canvas units.
glm::vec2 layoutSize(const GameObject& element);

}  // namespace nw::ui
