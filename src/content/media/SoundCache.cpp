/*
 * Keeps synthesized samples on disk, one file a sound: a fixed header followed by the raw 16-bit
 * samples. Loading accepts a file only if its size, header and checksum all match what the caller
 * expects, and otherwise reports false so that the sound can be made again. Storing writes a
 * temporary file and renames it into place. An empty folder name turns both off.
 */
#include "content/media/SoundCache.hpp"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "content/media/Sounds.hpp"

namespace nw::media {

namespace {

constexpr std::array<char, 8> kMagic{'N', 'W', 'S', 'O', 'U', 'N', 'D', '1'};
constexpr std::uint32_t kByteOrder = 0x01020304;  // written natively: another machine's file reads wrong

struct Header {
    std::array<char, 8> magic{};
    std::uint32_t byteOrder = 0;
    std::uint32_t sampleRate = 0;
    std::array<char, SoundCache::kVersionBytes> version{};
    std::uint64_t sampleCount = 0;
    std::uint64_t checksum = 0;
};
static_assert(sizeof(Header) == 64, "the header is written as it lies in memory");

std::uint64_t fnv1a(const std::vector<std::int16_t>& pcm) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int16_t s : pcm) {
        const auto u = static_cast<std::uint16_t>(s);
        // Low byte first by value, so the sum does not depend on how the machine lays out a
        // sample.
        h = (h ^ (u & 0xffu)) * 1099511628211ull;
        h = (h ^ (u >> 8)) * 1099511628211ull;
    }
    return h;
}

Header headerFor(const std::string& version, const std::vector<std::int16_t>& pcm) {
    Header h;
    h.magic = kMagic;
    h.byteOrder = kByteOrder;
    h.sampleRate = kSampleRate;
    // A longer version is cut to the field; a shorter one leaves zeros behind it, so whole fields
    // can be compared.
    std::memcpy(h.version.data(), version.data(), std::min(version.size(), h.version.size()));
    h.sampleCount = pcm.size();
    h.checksum = fnv1a(pcm);
    return h;
}

}  // namespace

bool SoundCache::load(const std::string& name, std::size_t sampleCount,
                      std::vector<std::int16_t>& out) const {
    if (folder_.empty()) return false;
    const std::string path = fileOf(name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Checked before anything is read or allocated: 1000 samples need exactly 64 + 2000 bytes. A
    // missing file ends here too, through the error code.
    if (ec || size != sizeof(Header) + sampleCount * sizeof(std::int16_t)) return false;
    std::ifstream f(path, std::ios::binary);
    Header h;
    if (!f.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // Built from no samples, so its count and checksum are not used; those are checked on their
    // own.
    const Header want = headerFor(version_, {});
    if (h.magic != want.magic || h.byteOrder != want.byteOrder || h.sampleRate != want.sampleRate ||
        h.version != want.version || h.sampleCount != sampleCount)
        return false;
    std::vector<std::int16_t> pcm(sampleCount);
    if (!f.read(reinterpret_cast<char*>(pcm.data()),
                static_cast<std::streamsize>(pcm.size() * sizeof(std::int16_t))))
        return false;
    if (fnv1a(pcm) != h.checksum) return false;
    // The caller's vector is touched only once everything has passed.
    out = std::move(pcm);
    return true;
}

bool SoundCache::store(const std::string& name, const std::vector<std::int16_t>& pcm) const {
    if (folder_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string path = fileOf(name);
    // Beside the target, so the rename stays on one file system; the process id keeps two running
    // games from writing the same temporary file.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    const Header h = headerFor(version_, pcm);
    {
        std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(&h), sizeof h);
        f.write(reinterpret_cast<const char*>(pcm.data()),
                static_cast<std::streamsize>(pcm.size() * sizeof(std::int16_t)));
        // Pushes buffered bytes out so that a full disk shows in the stream's state before the
        // rename. A folder that could not be created also ends here, as the file never opened.
        f.flush();
        if (!f) {
            f.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    // Saved first, because the removal below overwrites the error code.
    const bool renamed = !ec;
    if (!renamed) std::filesystem::remove(temporary, ec);
    return renamed;
}

}  // namespace nw::media
