/*
 * Paints the map's own button red at start and stores map 0 in the menu's holder on selection.
 */
#include "survival/menu/Map1.hpp"

#include "engine/GameObject.hpp"
#include "survival/menu/ButtonPaint.hpp"

namespace nw {

void Map1::start() {
    Button* button = gameObject().getComponent<Button>();
    if (!button) throw NullReference("Map1 without a Button");
    // The block is copied, changed and assigned back whole, so the colours not set here keep the
    // values the button already had.
    ColorBlock colors = button->colors;
    colors.normalColor = colors.highlightedColor = kSelectedRed;
    button->colors = colors;
}

void Map1::SetMap() {
    variables->map = 0;
}

}  // namespace nw
