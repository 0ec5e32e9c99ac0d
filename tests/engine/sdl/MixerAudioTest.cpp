// The mixer makes sources heard for as long as the game says they play: a stop, a deactivation or a
// destroyed source silences its channel, and a clip without samples plays nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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

}  // namespace
}  // namespace nw
