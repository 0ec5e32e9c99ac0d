#include "frontend/menu/MenuCaption.hpp"

#include "engine/GameObject.hpp"

namespace nw {

void MenuCaption::showCaption(const SpriteRef& english, const SpriteRef& spanish) const {
    Image* image = gameObject().getComponent<Image>();
    if (!image) throw NullReference(gameObject().name() + " has no image for its caption");
    const int lang = language->language;
    if (lang == 1)
        image->sprite = spanish;
    else if (lang == 0)
        image->sprite = english;
}

}  // namespace nw
