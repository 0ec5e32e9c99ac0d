#pragma once
// Surface pictures on the GPU: repeating and mipmapped, so a far wall's pattern blurs instead of
// shimmering. One texture per picture while the picture lives; a plain white one for shapes without.
#include <map>
#include <memory>

#include "engine/Render.hpp"
#include "engine/sdl/GlTexture.hpp"

namespace nw {

class SurfaceTextures final {
public:
    void create();                                 // needs a current GL context
    GLuint get(const SurfaceTextureRef& surface);  // the white one for none or a malformed picture
    void endFrame();                               // drops textures of pictures that no longer exist

    // Whether a picture can be uploaded: square, a power of two on a side, all its pixels there.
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
