/*
 * Checks the code before writing, so code 2 returns false with the label untouched.
 */
#include "story/StoryText.hpp"

namespace nw {

bool WriteByLanguage(Text& label, std::int32_t language, const char* english, const char* spanish) {
    if (language != 0 && language != 1) return false;
    label.text = language == 0 ? english : spanish;
    return true;
}

}  // namespace nw
