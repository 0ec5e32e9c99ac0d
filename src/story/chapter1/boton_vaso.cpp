#include "story/chapter1/boton_vaso.hpp"

#include "story/StoryText.hpp"

namespace nw {

void boton_vaso::start() { WriteByLanguage(*button_text, language->language, "Drink water", "Beber agua"); }

void boton_vaso::DrinkWater() {
    destroy(*vaso1);
    vaso2->setActive(true);
    destroy(gameObject());
}

}  // namespace nw
