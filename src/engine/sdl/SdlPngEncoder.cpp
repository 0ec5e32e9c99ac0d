#include "engine/sdl/SdlPngEncoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace nw {

bool SdlPngEncoder::writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                             std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        error = "the picture has no pixels";
        return false;
    }
    // SDL_image only reads from the surface; the cast does not let it write into the caller's pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace nw
