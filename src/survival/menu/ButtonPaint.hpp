#pragma once
// The menu marks its selected option red and the previous one white, through the button's colour set:
// normal, highlighted and selected change; pressed, disabled, multiplier and fade stay.
#include <glm/glm.hpp>

#include "engine/Ui.hpp"

namespace nw {

inline constexpr glm::vec4 kSelectedRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kUnselectedWhite{1.0f, 1.0f, 1.0f, 1.0f};

inline void paintButton(Button& button, glm::vec4 color) {
    ColorBlock colors = button.colors;
    colors.normalColor = colors.highlightedColor = colors.selectedColor = color;
    button.colors = colors;
}
inline void paintRed(Button& button) {
    paintButton(button, kSelectedRed);
}
inline void paintWhite(Button& button) {
    paintButton(button, kUnselectedWhite);
}

}  // namespace nw
