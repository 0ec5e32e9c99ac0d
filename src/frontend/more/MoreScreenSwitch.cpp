/*
 * Switches eight shared elements one way and text_sure the other; the language, yes and no buttons
 * are left to the callers.
 */
#include "frontend/more/MoreScreenSwitch.hpp"

namespace nw {

void MoreScreenSwitch::showNormalScreen(bool normal) {
    for (const Ref<GameObject>* o :
         {&text_language, &text_follow, &button_twitter, &button_instagram, &icono_twitter, &icono_instagram,
          &logo_brontilegames, &button_moreGames})
        (*o)->setActive(normal);
    text_sure->setActive(!normal);
}

}  // namespace nw
