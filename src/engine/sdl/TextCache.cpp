/*
 * Rasterises strings with one SDL_ttf font and keeps the textures, keyed by text, pixel size, wrap
 * width and alignment. get() renders on a miss and stamps the entry with the current frame;
 * endFrame() advances the frame count and drops entries left unstamped for too long.
 */
#include "engine/sdl/TextCache.hpp"

#include <algorithm>

namespace nw {

TextCache::~TextCache() {
    entries_.clear();
    if (font_) TTF_CloseFont(font_);
}

bool TextCache::open(const std::string& fontPath, std::string& error) {
    font_ = TTF_OpenFont(fontPath.c_str(), 32);
    if (!font_) error = std::string("cannot open the font ") + fontPath + ": " + TTF_GetError();
    return font_ != nullptr;
}

GlTexture TextCache::render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    // Size and alignment are state of the shared font, so they are set again before each render.
    TTF_SetFontSize(font_, pixelSize);
    TTF_SetFontWrappedAlign(font_, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!drawn) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return {};
    GlTexture texture;
    // GlTexture is given no row length, so a surface with padded rows is not uploaded and the
    // texture stays empty.
    if (rgba->pitch == rgba->w * 4) texture = GlTexture(rgba->w, rgba->h, rgba->pixels);
    SDL_FreeSurface(rgba);
    return texture;
}

const GlTexture* TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    if (!font_ || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    Key key{text, pixelSize, wrapWidth, static_cast<int>(align)};
    auto it = entries_.find(key);
    // A failed render is stored as an empty texture too, so the same text is not tried again while
    // its entry lasts.
    if (it == entries_.end()) it = entries_.emplace(key, Entry{render(text, pixelSize, wrapWidth, align), 0}).first;
    it->second.lastUsed = frame_;
    return it->second.texture.id() ? &it->second.texture : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    // Text last used at frame 10 goes when frame_ reaches 131. Unsigned subtraction keeps the age
    // right even after frame_ wraps.
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace nw
