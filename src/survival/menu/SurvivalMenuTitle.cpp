/*
 * Sets the title picture at start, choosing between the English and Spanish sprites by language
 * code.
 */
#include "survival/menu/SurvivalMenuTitle.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void SurvivalMenuTitle::start() {
    showPicture(gameObject(), language->languageCode(), survival_english, survival_spanish);
}

}  // namespace nw
