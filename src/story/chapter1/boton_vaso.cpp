/*
 * Replaces vaso1 with vaso2 and destroys the button itself, which VasoAgua reads as nothing left
 * to offer.
 */
#include "story/chapter1/boton_vaso.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void boton_vaso::start() {
    writeCaption(*button_text, language->languageCode(), TextId::DrinkWater);
}

void boton_vaso::DrinkWater() {
    destroy(*vaso1);
    vaso2->setActive(true);
    destroy(gameObject());
}

}  // namespace nw
