/*
 * Sets the label's text once, falling back to English, and then derives the area's alpha and the
 * label's visibility from the pad in each update.
 */
#include "control/LookPadHint.hpp"

#include "engine/GameObject.hpp"
#include "text/Texts.hpp"

namespace nw {

void LookPadHint::start() {
    const std::int32_t code = language ? language->languageCode() : 0;
    label->text = std::string(localized(code, TextId::LookPadHint).value_or(textIn(Language::English, TextId::LookPadHint)));
}

void LookPadHint::update() {
    // A press without movement does not count as use.
    if (pad->Pressed && glm::length(pad->TouchDist) > 0.0f) used_ = true;
    const float alpha = pad->Pressed ? kHeldAlpha : used_ ? 0.0f : kShownAlpha;
    area->color.a = alpha;
    label->gameObject().setActive(!used_);
}

}  // namespace nw
