/*
 * Reads the language once at start, so a later change does not rewrite the caption.
 */
#include "survival/MenuCaption.hpp"

#include "survival/LocalizedText.hpp"

namespace nw {

void MenuCaption::start() {
    language = variables->GetLanguage();
    writeLocalized(*text, language, english_, spanish_);
}

}  // namespace nw
