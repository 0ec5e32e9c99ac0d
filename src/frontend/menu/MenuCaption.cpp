/*
 * Sets this object's picture from the current language code; callers do so once, in start.
 */
#include "frontend/menu/MenuCaption.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void MenuCaption::showCaption(const SpriteRef& english, const SpriteRef& spanish) const {
    showPicture(gameObject(), language->languageCode(), english, spanish);
}

}  // namespace nw
