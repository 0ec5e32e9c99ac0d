#pragma once
// Surface pictures on the GPU: repeating and mipmapped, so a far wall's pattern blurs instead of
// shimmering. One texture per picture while the picture lives; a plain white one for shapes without.
#include <map>
#include <memory>
#include <vector>

#include "engine/Render.hpp"
#include "engine/sdl/GlTexture.hpp"

namespace nw {

// The smaller levels of a square power-of-two RGBA picture, halved down to 1 pixel: each pixel the
// rounded average of the 2x2 it covers in the level above. Made here rather than by the driver,
// whose mipmap generation costs a software renderer far more than the averaging itself.
std::vector<std::vector<unsigned char>> halvedLevels(int size, const unsigned char* rgba);

class SurfaceTextures final {
public:
    void create();                                 // needs a current GL context
    GLuint get(const SurfaceTextureRef& surface);  // the white one for none or a malformed picture
    void endFrame();                               // drops textures of pictures that no longer exist

    // Whether a picture can be uploaded: square, a power of two on a side, all its pixels there (once
    // painted: this waits for them).
    static bool usable(const SurfaceTexture& surface);

private:
    struct Entry {
        std::weak_ptr<const SurfaceTexture> surface;
        GlTexture texture;
    };
    std::map<const SurfaceTexture*, Entry> entries_;
    GlTexture white_;
};

}  // namespace nw
