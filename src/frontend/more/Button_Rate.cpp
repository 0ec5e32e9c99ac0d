#include "frontend/more/Button_Rate.hpp"

#include "engine/GameObject.hpp"

namespace nw {

void Button_Rate::Rate() {
    sound_button->play();
    startRoutine(RequestReview());
}

void Button_Rate::ChangeText() {
    Image* image = gameObject().getComponent<Image>();
    if (!image) throw NullReference(gameObject().name() + " has no image for its picture");
    const int lang = language->language;
    if (lang == 1)
        image->sprite = valorar_spanish;
    else if (lang == 0)
        image->sprite = rate_english;
}

}  // namespace nw
