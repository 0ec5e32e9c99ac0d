#include "survival/menu/TextLoading.hpp"

#include "survival/LanguagePicture.hpp"

namespace nw {

void TextLoading::awake() {
    showLanguagePicture(gameObject(), language->GetLanguage(), loading_english, cargando_spanish);
}

}  // namespace nw
