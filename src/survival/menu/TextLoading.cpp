/*
 * Sets the loading picture on awake, choosing its sprite by the language code.
 */
#include "survival/menu/TextLoading.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void TextLoading::awake() {
    showPicture(gameObject(), language->languageCode(), loading_english, cargando_spanish);
}

}  // namespace nw
