#pragma once
// Synthesised clips kept in the user's cache folder, so a later start reads them instead of making
// them again. A file is outside input: it is used only when its size, header, version, sample count
// and checksum all match what this build would make; anything else is ignored and rewritten. Writes
// go to a temporary file renamed over the old one, so a crash never leaves half a clip behind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nw::media {

class SoundCache final {
public:
    // `folder` empty: a cache that holds nothing and stores nothing.
    SoundCache(std::string folder, std::string version)
        : folder_(std::move(folder)), version_(std::move(version)) {}

    // The clip `name` of exactly `sampleCount` samples, if a valid copy is there.
    bool load(const std::string& name, std::size_t sampleCount, std::vector<std::int16_t>& out) const;
    // Keeps `pcm` as the clip `name`; false (and nothing half-written) when the folder cannot be written.
    bool store(const std::string& name, const std::vector<std::int16_t>& pcm) const;

    std::string fileOf(const std::string& name) const { return folder_ + "/" + name + ".pcm"; }
    static constexpr std::size_t kVersionBytes = 32;  // the version string's room in the header

private:
    std::string folder_, version_;
};

}  // namespace nw::media
