#pragma once
// PNG files through SDL_image: the device's image encoder service.
#include "engine/ImageEncoder.hpp"

namespace nw {

class SdlPngEncoder final : public ImageEncoder {
public:
    bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                  std::string& error) override;
};

}  // namespace nw
