// The mixer makes sources heard for as long as the game says they play: a stop, a deactivation or a
// destroyed source silences its channel, and a clip without samples plays nothing. A placed source is
// panned to its side and made quieter by distance, in what the sound card receives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/sdl/MixerAudio.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

AudioClipRef tone(float seconds, bool withSamples = true) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->durationSeconds = seconds;
    clip->sampleRate = 22050;  // not the mixer's rate: the clip is converted
    if (withSamples) clip->samples.assign(static_cast<std::size_t>(seconds * 22050.0f), 1000);
    return clip;
}

class MixerAudioTest : public test::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a silent device that still runs the mixer
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(mixer->open(error)) << error;
        engine.setAudio(mixer.get());
        load([this](Scene& s) {
            for (const char* name : {"a", "b", "empty"}) {
                auto& src = s.createObject(name).addComponent<AudioSource>();
                src.clip = tone(5.0f, std::string(name) != "empty");
                sources.emplace_back(src);
            }
        });
    }
    void TearDown() override {
        engine.setAudio(nullptr);
        mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<MixerAudio> mixer = std::make_unique<MixerAudio>();
    std::vector<Ref<AudioSource>> sources;
};

TEST_F(MixerAudioTest, AChannelPlaysWhileItsSourcePlaysAndStopsWithIt) {
    sources[0]->play();
    sources[1]->play();
    EXPECT_EQ(Mix_Playing(-1), 2);
    sources[0]->stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    sources[1]->play();  // playing again restarts, it does not pile up
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, AClipWithoutSamplesIsSilentButStillPlaysOnTheGameClock) {
    sources[2]->play();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(sources[2]->isPlaying());
}

TEST_F(MixerAudioTest, DeactivatingOrDestroyingTheSourceSilencesIt) {
    sources[0]->play();
    sources[1]->play();
    sources[0]->gameObject().setActive(false);
    EXPECT_EQ(Mix_Playing(-1), 1);
    engine.scene()->destroy(sources[1]->gameObject());
    frames(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, AChannelFollowsItsSourcesVolumeFrameByFrame) {
    sources[0]->play();
    int channel = -1;
    for (int ch = 0; ch < MixerAudio::kChannels; ++ch)
        if (Mix_Playing(ch)) channel = ch;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    sources[0]->volume = 0.5f;
    mixer->update();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(MixerAudioTest, APlacedSourceTakesItsDistanceIntoTheChannelsVolume) {
    sources[0]->play();
    int channel = -1;
    for (int ch = 0; ch < MixerAudio::kChannels; ++ch)
        if (Mix_Playing(ch)) channel = ch;
    ASSERT_GE(channel, 0);
    mixer->place(*sources[0], {0.25f, -1.0f});
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    sources[0]->volume = 0.5f;  // the source's own volume still counts, frame by frame
    mixer->update();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 8);
    sources[0]->play();  // the channel it gets next starts in the middle at full loudness
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
}

TEST(MixerPanning, TheNearEarGetsTheFullByteAndTheFarEarLess) {
    struct Case {
        float pan;
        int left, right;
    };
    for (const Case& c :
         std::vector<Case>{{-1.0f, 255, 51}, {1.0f, 51, 255}, {0.0f, 255, 255}, {-0.5f, 255, 153}}) {
        const MixerAudio::Panning p = MixerAudio::panningOf({0.3f, c.pan});  // distance is not the ears' job
        EXPECT_EQ(p.left, c.left) << "pan " << c.pan;
        EXPECT_EQ(p.right, c.right) << "pan " << c.pan;
    }
}

// What the sound card is sent, through SDL's disk driver: the mix written to a file as it plays.
class MixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        out = std::filesystem::temp_directory_path() / ("nw-mix-" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
        std::string error;
        ASSERT_TRUE(mixer->open(error)) << error;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (format != AUDIO_S16SYS || channels != 2) GTEST_SKIP() << "the disk driver mixes another format";
        engine.setAudio(mixer.get());
        engine.log().setSink({});
        engine.registerScene("Test", [this](Scene& s) {
            auto& src = s.createObject("speaker").addComponent<AudioSource>();
            auto clip = std::make_shared<AudioClip>();
            clip->durationSeconds = 1.0f;
            for (int i = 0; i < 44100; ++i) clip->samples.push_back(i % 100 < 50 ? 8000 : -8000);
            src.clip = clip;
            src.spatial = true;
            speaker = src;
            GameObject& eyes = s.createObject("Main Camera");
            eyes.addComponent<Camera>();
            eyes.transform().setPosition({0, 1.6f, 0});
        });
        engine.loadSceneNow("Test");
    }
    void TearDown() override {
        engine.setAudio(nullptr);
        mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::error_code ec;
        std::filesystem::remove(out, ec);
    }
    // The summed loudness of each channel in what was written so far.
    std::pair<double, double> channelEnergy() {
        engine.setAudio(nullptr);
        mixer.reset();  // closes the device: the file is complete
        std::ifstream f(out, std::ios::binary);
        std::vector<std::int16_t> pcm;
        std::int16_t frame[2];
        std::pair<double, double> sum{0, 0};
        while (f.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            sum.first += std::abs(double(frame[0]));
            sum.second += std::abs(double(frame[1]));
        }
        return sum;
    }

    std::filesystem::path out;
    Engine engine;
    std::unique_ptr<MixerAudio> mixer = std::make_unique<MixerAudio>();
    Ref<AudioSource> speaker;
};

TEST_F(MixerOutputTest, ASoundToTheListenersLeftIsLouderInTheLeftChannel) {
    speaker->transform().setPosition({-3, 1.6f, 0});
    speaker->play();
    SDL_Delay(300);
    const auto [left, right] = channelEnergy();
    ASSERT_GT(left, 0.0) << "nothing was mixed";
    EXPECT_GT(left, right * 3.0);
    EXPECT_GT(right, 0.0);
}

TEST_F(MixerOutputTest, ASoundToTheRightIsLouderInTheRightChannel) {
    speaker->transform().setPosition({3, 1.6f, 0});
    speaker->play();
    SDL_Delay(300);
    const auto [left, right] = channelEnergy();
    ASSERT_GT(right, 0.0) << "nothing was mixed";
    EXPECT_GT(right, left * 3.0);
}

}  // namespace
}  // namespace nw
