#include "survival/menu/SurvivalMenuCaption.hpp"

#include "survival/LocalizedText.hpp"

namespace nw {

void SurvivalMenuCaption::start() {
    language = variables->GetLanguage();
    writeLocalized(*text, language, english_, spanish_);
}

}  // namespace nw
