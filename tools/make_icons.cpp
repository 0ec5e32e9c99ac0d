// Renders the game's icon into the desktop's icon folders: OUT/hicolor/NxN/apps/nightwake.png for each
// size given.
//   make_icons OUT SIZE...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/media/AppIcon.hpp"

// Draws the icon at each requested size and saves it as a PNG in that size's folder, creating
// folders as needed. It returns 2 when arguments are missing and 1 at the first image it can't
// write, leaving those already written in place.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons OUT SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        std::vector<unsigned char> rgba = nw::media::appIcon(size);
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / sizeName / "apps";
        std::filesystem::create_directories(folder);
        // The surface borrows the pixels of `rgba` without copying, so the vector must outlive it.
        // A row is size * 4 bytes, four per pixel.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
        const std::string file = (folder / "nightwake.png").string();
        if (!surface || IMG_SavePNG(surface, file.c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), SDL_GetError());
            return 1;
        }
        SDL_FreeSurface(surface);
    }
    return 0;
}
