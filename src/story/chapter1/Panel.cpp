/*
 * Captions the hint, then destroys it on the first new touch or mouse press.
 */
#include "story/chapter1/Panel.hpp"

#include "engine/Engine.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Panel::awake() {
    writeCaption(*text, language->languageCode(), TextId::MoveCamera);
}

void Panel::onEnable() {
    touchesBefore_ = engine().input().touchCount();
}

void Panel::update() {
    const Input& input = engine().input();
    // Only a count rising from zero is a new touch: 0 to 1 dismisses, 1 to 2 does not.
    const bool fingerDown = touchesBefore_ == 0 && input.touchCount() > 0;
    touchesBefore_ = input.touchCount();
    if (fingerDown || input.mouseButtonDown(0)) destroy(gameObject());
}

}  // namespace nw
