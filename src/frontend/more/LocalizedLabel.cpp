/*
 * Writes English for 0 and Spanish for 1; another code keeps the old text.
 */
#include "frontend/more/LocalizedLabel.hpp"

namespace nw {

void LocalizedLabel::ChangeText() {
    const int lang = language->language;
    if (lang == 0)
        text->text = english_;
    else if (lang == 1)
        text->text = spanish_;
}

}  // namespace nw
