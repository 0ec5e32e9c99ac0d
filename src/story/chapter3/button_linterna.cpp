/*
 * Captions the take button, then on the take changes the scene and sets the story flag.
 */
#include "story/chapter3/button_linterna.hpp"

#include "interaction/LocalizedCaption.hpp"
#include "story/chapter3/TakeLinterna.hpp"

namespace nw {

void button_linterna::start() {
    writeCaption(*button_text, language->languageCode(), TextId::TakeFlashlight);
    _animator = door->getComponent<Animator>();
}

void button_linterna::TakeLinterna() {
    if (language->banio_abierto == 0) _animator->setBool("open", true);
    mujer->setActive(true);
    musicSource->play();
    // The nw:: is needed: inside this class the plain name TakeLinterna means the method, not the
    // prompt component.
    if (auto* prompt = colider->getComponent<nw::TakeLinterna>()) destroy(*prompt);
    destroy(*linterna);
    // The chapter's triggers compare this flag with 1.
    language->linterna = 1;
    destroy(gameObject());
}

}  // namespace nw
