/*
 * Copies the run's language on creation and writes the button's caption in it.
 */
#include "survival/run/RunEndButton.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void RunEndButton::awake() {
    language = variables->language;
    writeCaption(*button_text, language, caption_);
}

}  // namespace nw
