#pragma once
// A picture shown in the player's language; any other language code keeps the scene's picture.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"

namespace nw {

inline void showLanguagePicture(GameObject& owner, std::int32_t language, const SpriteRef& english,
                                const SpriteRef& spanish) {
    Image* image = owner.getComponent<Image>();
    if (!image) throw NullReference("picture without an Image on '" + owner.name() + "'");
    if (language == 0) image->sprite = english;
    if (language == 1) image->sprite = spanish;
}

}  // namespace nw
