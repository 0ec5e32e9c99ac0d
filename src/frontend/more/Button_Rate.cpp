/*
 * A press starts an independent review request; ChangeText sets the picture again from the current
 * language code.
 */
#include "frontend/more/Button_Rate.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Button_Rate::Rate() {
    sound_button->play();
    startRoutine(RequestReview());
}

void Button_Rate::ChangeText() {
    showPicture(gameObject(), language->languageCode(), rate_english, valorar_spanish);
}

}  // namespace nw
