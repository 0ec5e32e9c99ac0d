#pragma once
// Sprite pictures on the GPU, one texture per sprite while the sprite lives.
#include <map>
#include <memory>

#include "engine/Ui.hpp"
#include "engine/sdl/GlTexture.hpp"

namespace nw {

class SpriteTextures final {
public:
    const GlTexture* get(const SpriteRef& sprite);  // null for a sprite without pixels
    void endFrame();                                // drops textures of sprites that no longer exist

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        GlTexture texture;
    };
    std::map<const Sprite*, Entry> entries_;
};

}  // namespace nw
