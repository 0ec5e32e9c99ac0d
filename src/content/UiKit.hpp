#pragma once
// Small helpers scene builders use to lay out on-screen elements in canvas units (1280 x 720).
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

// An element centred at `center` (canvas units from the bottom-left) of `size`.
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

// Re-anchors the canvas's elements at its centre, each keeping its place in the 1280 x 720 layout:
// on a screen of another shape the layout stays in the middle instead of the bottom-left corner.
// Full-screen elements keep their stretch.
void keepCentred(GameObject& canvas);

}  // namespace nw::ui
