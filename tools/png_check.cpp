// Checks that a captured PNG shows a picture: the expected size, and not one flat colour.
//   png_check FILE WIDTH HEIGHT [MIN_COLOURS]
// Exit 0 when it does, 1 (with the reason) when not.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <map>

// Decodes the picture, converts it to 32-bit pixels and builds a histogram of its colours, from
// which both blankness tests are taken. The statistics are printed before any verdict, so a
// failing picture still shows its numbers. Size is judged first, then colour; too few arguments
// exit with 2.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [MIN_COLOURS]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    // Text that is not a number gives 0, which leaves only the share test below.
    const std::size_t minColours = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 16;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 1;
    std::map<Uint32, std::size_t> colours;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may exceed w * 4, so the row is found before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        // On little-endian machines this forces alpha to opaque, so pixels differing only in alpha
        // count as one colour.
        for (int x = 0; x < rgba->w; ++x) ++colours[row[x] | 0xff000000u];
    }
    std::size_t commonest = 0;
    for (const auto& [colour, count] : colours) commonest = count > commonest ? count : commonest;
    const double total = static_cast<double>(rgba->w) * rgba->h;
    const double flatShare = commonest / total;
    std::printf("%s: %dx%d, %zu colours, the commonest covers %.1f%%\n", argv[1], rgba->w, rgba->h, colours.size(),
                flatShare * 100.0);
    // Worked out before the surface is freed.
    const bool sized = rgba->w == width && rgba->h == height;
    SDL_FreeSurface(rgba);
    if (!sized) {
        std::fprintf(stderr, "%s: expected %dx%d\n", argv[1], width, height);
        return 1;
    }
    // Either test fails it: at 100x100, 9800 pixels of one colour give 0.98, however many other
    // colours there are.
    if (colours.size() < minColours || flatShare > 0.97) {
        std::fprintf(stderr, "%s: the picture is blank\n", argv[1]);
        return 1;
    }
    return 0;
}
