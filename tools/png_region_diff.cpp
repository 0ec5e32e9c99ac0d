// The largest difference of any colour channel between two pictures of one size inside a rectangle.
//   png_region_diff A B X Y WIDTH HEIGHT MAX
// Prints it; exit 0 when it is at most MAX, 1 when more (or a picture cannot be read), 2 on bad use.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Surface* load(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot read: %s\n", file, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s A B X Y WIDTH HEIGHT MAX\n", argv[0]);
        return 2;
    }
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]), w = std::atoi(argv[5]),
              h = std::atoi(argv[6]);
    const int most = std::atoi(argv[7]);
    SDL_Surface* a = load(argv[1]);
    SDL_Surface* b = load(argv[2]);
    int result = 1;
    if (a && b && (a->w != b->w || a->h != b->h)) std::fprintf(stderr, "the pictures differ in size\n");
    if (a && b && a->w == b->w && a->h == b->h) {
        int largest = 0;
        for (int y = std::max(0, y0); y < std::min(a->h, y0 + h); ++y) {
            const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            for (int x = std::max(0, x0) * 4; x < std::min(a->w, x0 + w) * 4; ++x)
                if (x % 4 != 3) largest = std::max(largest, std::abs(ra[x] - rb[x]));
        }
        std::printf("largest difference in %dx%d at %d,%d: %d of 255\n", w, h, x0, y0, largest);
        result = largest <= most ? 0 : 1;
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return result;
}
