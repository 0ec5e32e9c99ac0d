/*
 * Looks up the wording or picture for a language code and assigns it only when the lookup
 * succeeds.
 */
#include "interaction/LocalizedCaption.hpp"

#include <string>

#include "engine/GameObject.hpp"

namespace nw {

void writeCaption(Text& label, std::int32_t code, TextId id) {
    if (const auto words = localized(code, id)) label.text = std::string(*words);
}

void showPicture(GameObject& owner, std::int32_t code, const SpriteRef& english, const SpriteRef& spanish) {
    Image* image = owner.getComponent<Image>();
    // Checked before the lookup, so a missing Image throws even for an unsupported code.
    if (!image) throw NullReference(owner.name() + " has no image for its caption");
    if (const auto picture = localized(code, english, spanish)) image->sprite = *picture;
}

}  // namespace nw
