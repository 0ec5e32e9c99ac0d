// The process's clips: prepared once, the first run stores every clip in the cache folder and a later
// one plays what it finds there. Each case runs in a fresh process of its own (a death test), since a
// process has one set of clips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/media/SoundCache.hpp"
#include "content/media/Sounds.hpp"

namespace nw::media {
namespace {

namespace fs = std::filesystem;

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        folder = fs::temp_directory_path() / ("nw-sound-bank-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(SoundBankTest, AFirstRunStoresEveryClipAsItSynthesisedIt) {
    EXPECT_EXIT(
        {
            prepareSounds(folder.string(), "test-1");
            bool ok = true;
            for (std::size_t i = 0; i < kSoundCount; ++i) {
                const auto id = static_cast<Sound>(i);
                ok = ok && sound(id)->pcm() == synthesize(id);
                std::vector<std::int16_t> back;
                ok = ok && SoundCache(folder.string(), "test-1").load(soundName(id), sampleCount(id), back) &&
                     back == synthesize(id);
            }
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SoundBankTest, ALaterRunPlaysTheCachedCopyOfItsOwnVersionOnly) {
    // A valid copy that differs from the recipe shows which one was used.
    std::vector<std::int16_t> marked = synthesize(Sound::Click);
    marked[0] = 1234;
    ASSERT_TRUE(SoundCache(folder.string(), "test-1").store(soundName(Sound::Click), marked));
    EXPECT_EXIT(
        {
            prepareSounds(folder.string(), "test-1");
            std::exit(sound(Sound::Click)->pcm() == marked ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            prepareSounds(folder.string(), "test-2");
            std::exit(sound(Sound::Click)->pcm() == synthesize(Sound::Click) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace nw::media
