#pragma once
// Writes pictures to files. The real device provides one (PNG through its image library) as a service;
// the headless device has none, so a capture there reports that it could not be saved.
#include <string>
#include <vector>

namespace nw {

class ImageEncoder {
public:
    virtual ~ImageEncoder() = default;
    // rgba: width * height * 4 bytes, top row first. Replaces the file; false (with a reason) on failure.
    virtual bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                          std::string& error) = 0;
};

}  // namespace nw
