// The cache of synthesised clips is outside input: only an exact, whole copy made by this version is
// read back; a damaged, foreign or stale file is ignored, and storing never leaves half a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/media/SoundCache.hpp"
#include "content/media/Sounds.hpp"

namespace nw::media {
namespace {

namespace fs = std::filesystem;

// Stores a synthesised click clip in a temporary folder and checks which copies are accepted when
// it is loaded again. The cases drive the cache through store and load, and go behind its back to
// the file itself when they need a copy that store would not write. Each damaged copy is derived
// from one good copy read beforehand, so the damages never add up. The folder is removed before
// and after each case, so no case sees another's files.
std::string flipped(std::string s, std::size_t at, unsigned char mask) {
    // A position past the end leaves the string as it was. The XOR changes only the bits set in
    // the mask, so mask 0x01 at byte 63 alters that byte's lowest bit and nothing else.
    if (at < s.size()) s[at] = static_cast<char>(static_cast<unsigned char>(s[at]) ^ mask);
    return s;
}

class SoundCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("nw-sound-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string bytes() const {
        std::ifstream f(cache.fileOf("click"), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    void rewrite(const std::string& content) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next load sees the whole content.
        std::ofstream(cache.fileOf("click"), std::ios::binary | std::ios::trunc) << content;
    }

    fs::path folder;
    // Cases that need a real folder assign a new cache over this one; the last case uses it as it
    // stands.
    SoundCache cache{"", ""};
    const std::vector<std::int16_t> clip = synthesize(Sound::Click);
};

TEST_F(SoundCacheTest, AStoredClipReadsBackExactlyAndLeavesNoTemporaryFile) {
    cache = SoundCache(folder.string(), "1.2.3");
    ASSERT_TRUE(cache.store("click", clip));
    std::vector<std::int16_t> back;
    ASSERT_TRUE(cache.load("click", clip.size(), back));
    EXPECT_EQ(back, clip);
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(e.path().extension(), ".pcm") << e.path();
    }
    EXPECT_EQ(files, 1);
}

TEST_F(SoundCacheTest, AnyDamagedOrForeignCopyIsIgnored) {
    cache = SoundCache(folder.string(), "1.2.3");
    ASSERT_TRUE(cache.store("click", clip));
    const std::string good = bytes();
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
    };
    const std::vector<Case> cases{
        {"cut short", [](std::string s) { return s.substr(0, s.size() - 2); }},
        {"only the header", [](std::string s) { return s.substr(0, 64); }},
        {"empty", [](std::string) { return std::string(); }},
        {"longer", [](std::string s) { return s + "xx"; }},
        {"another kind of file", [](std::string s) { return s.replace(0, 4, "RIFF"); }},
        {"another byte order", [](std::string s) { return flipped(flipped(s, 8, 0x05), 11, 0x05); }},
        {"a sample changed", [](std::string s) { return flipped(s, s.size() / 2, 0x40); }},
        {"the checksum changed", [](std::string s) { return flipped(s, 63, 0x01); }},
    };
    for (const Case& c : cases) {
        rewrite(c.damage(good));
        // Starts with known samples, so a load that cleared or partly filled the vector before
        // failing would show.
        std::vector<std::int16_t> back{1, 2, 3};
        EXPECT_FALSE(cache.load("click", clip.size(), back)) << c.what;
        EXPECT_EQ(back, (std::vector<std::int16_t>{1, 2, 3})) << c.what << ": left untouched";
    }
    // Proves the refusals came from the damage and that a failed load does not spoil later ones.
    rewrite(good);
    std::vector<std::int16_t> back;
    EXPECT_TRUE(cache.load("click", clip.size(), back)) << "the good copy again";
}

TEST_F(SoundCacheTest, AnotherVersionOrLengthIsAStaleCopy) {
    SoundCache(folder.string(), "1.2.3").store("click", clip);
    std::vector<std::int16_t> back;
    EXPECT_FALSE(SoundCache(folder.string(), "1.2.4").load("click", clip.size(), back));
    // Version and name match here, so the one extra sample asked for is the only reason to refuse.
    EXPECT_FALSE(SoundCache(folder.string(), "1.2.3").load("click", clip.size() + 1, back));
    EXPECT_TRUE(SoundCache(folder.string(), "1.2.3").load("click", clip.size(), back));
    // A newer version rewrites it over the old one.
    ASSERT_TRUE(SoundCache(folder.string(), "1.2.4").store("click", clip));
    EXPECT_TRUE(SoundCache(folder.string(), "1.2.4").load("click", clip.size(), back));
    EXPECT_FALSE(SoundCache(folder.string(), "1.2.3").load("click", clip.size(), back));
}

TEST_F(SoundCacheTest, NoFolderOrAnUnwritableOneStoresNothing) {
    std::vector<std::int16_t> back;
    EXPECT_FALSE(cache.store("click", clip));
    EXPECT_FALSE(cache.load("click", clip.size(), back));
    fs::create_directories(folder);
    // An ordinary file now stands where the cache wants its folder, so no clip can be created
    // beneath that path. The parent has to exist first, since ofstream creates no directories.
    std::ofstream(folder / "file") << "not a folder";
    const SoundCache blocked((folder / "file").string(), "1");
    EXPECT_FALSE(blocked.store("click", clip));
    EXPECT_FALSE(blocked.load("click", clip.size(), back));
}

}  // namespace
}  // namespace nw::media
