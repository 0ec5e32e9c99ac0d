/*
 * Hands showPicture the language code and both pictures, English first.
 */
#include "story/chapter5/Nota.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void Nota::start() {
    showPicture(gameObject(), language->languageCode(), nota_1_eng, nota_1_esp);
}

}  // namespace nw
