#pragma once
// Text drawn with the bundled font into white textures, tinted when drawn (so a fade costs no
// re-render). A text not drawn for a while is dropped.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/Ui.hpp"
#include "engine/sdl/GlTexture.hpp"

namespace nw {

class TextCache final {
public:
    static constexpr unsigned kKeepFrames = 120;

    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    bool open(const std::string& fontPath, std::string& error);
    // wrapWidth 0: break lines only at '\n'. Null for an empty text or when there is no font.
    const GlTexture* get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    void endFrame();

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        GlTexture texture;
        unsigned lastUsed = 0;
    };
    GlTexture render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);

    TTF_Font* font_ = nullptr;
    std::map<Key, Entry> entries_;
    unsigned frame_ = 0;
};

}  // namespace nw
