#include "survival/menu/SurvivalMenuTitle.hpp"

#include "survival/LanguagePicture.hpp"

namespace nw {

void SurvivalMenuTitle::start() {
    showLanguagePicture(gameObject(), language->GetLanguage(), survival_english, survival_spanish);
}

}  // namespace nw
