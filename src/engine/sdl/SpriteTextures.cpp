/*
 * Uploads a sprite's pixels the first time it is asked for and hands back the same texture
 * afterwards, keyed by the sprite's address; a weak pointer beside each texture tells when the
 * sprite is gone.
 */
#include "engine/sdl/SpriteTextures.hpp"

namespace nw {

const GlTexture* SpriteTextures::get(const SpriteRef& sprite) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return nullptr;
    if (sprite->rgba.size() < static_cast<std::size_t>(sprite->width) * sprite->height * 4) return nullptr;
    auto it = entries_.find(sprite.get());
    // Same address, different sprite: the old one died and its memory was reused.
    if (it != entries_.end() && it->second.sprite.lock() != sprite) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end())
        it = entries_.emplace(sprite.get(), Entry{sprite, GlTexture(sprite->width, sprite->height, sprite->rgba.data())})
                 .first;
    // Map nodes do not move, so the pointer holds until this entry is erased.
    return &it->second.texture;
}

void SpriteTextures::endFrame() {
    std::erase_if(entries_, [](const auto& e) { return e.second.sprite.expired(); });
}

}  // namespace nw
