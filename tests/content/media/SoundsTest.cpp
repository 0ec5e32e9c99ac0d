// The synthesised sound set: real PCM whose length is the clip's duration, audible, not clipped flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "content/media/Sounds.hpp"

namespace nw::media {
namespace {

// Checks each listed sound against a range of plausible durations and against its own samples,
// then compares the ambience sounds with the others. Both tests fetch clips through sound(), so
// they judge the shared clips that callers receive. The sample checks bound loudness from both
// sides: one loud enough peak is required, and only a small share may sit at full scale.
TEST(SoundsTest, EveryClipIsMonoPcmAt44100WithItsRealDuration) {
    struct Case {
        Sound id;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {Sound::Click, 0.03f, 0.2f},       {Sound::DoorCreak, 0.8f, 2.0f},    {Sound::DoorSlam, 0.4f, 1.5f},
        {Sound::LockedRattle, 0.4f, 1.2f}, {Sound::Footsteps, 0.9f, 1.1f},    {Sound::PhoneRing, 2.0f, 4.0f},
        {Sound::PhonePickUp, 0.2f, 0.8f},  {Sound::ClockChime, 2.0f, 6.0f},   {Sound::Glass, 0.2f, 1.0f},
        {Sound::Scream, 1.0f, 3.0f},       {Sound::AnaHeartbeat, 1.9f, 2.1f}, {Sound::Drinking, 1.0f, 2.5f},
        {Sound::Paper, 0.3f, 1.2f},
    };
    // The survival house's ambience.
    const Case ambience[] = {
        {Sound::LightSwitch, 0.05f, 0.3f}, {Sound::LightFlicker, 0.2f, 1.0f}, {Sound::GlassBreak, 0.5f, 2.0f},
        {Sound::Knock, 0.8f, 2.0f},        {Sound::RunningSteps, 1.0f, 3.0f}, {Sound::ClockTick, 1.0f, 4.0f},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(ambience), std::end(ambience));
    for (const Case& c : all) {
        const AudioClipRef clip = sound(c.id);
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_GE(clip->durationSeconds, c.minSeconds);
        EXPECT_LE(clip->durationSeconds, c.maxSeconds);
        // Allows one sample of rounding: a clip of 0.05 seconds should hold 2205 samples, so 2204
        // to 2206 pass.
        EXPECT_NEAR(double(clip->pcm().size()), double(clip->durationSeconds) * 44100.0, 1.0);
        int peak = 0;
        std::size_t railed = 0;
        for (std::int16_t s : clip->pcm()) {
            peak = std::max(peak, std::abs(int(s)));
            // Widening to int before abs matters for -32768, whose magnitude 32768 does not fit in
            // 16 bits; it counts as railed like 32767.
            if (std::abs(int(s)) >= 32767) ++railed;
        }
        EXPECT_GT(peak, 3000) << "too quiet to hear";
        // The limit is two percent in whole samples: a clip of 44100 samples may have at most 881
        // railed ones.
        EXPECT_LT(railed, clip->pcm().size() / 50) << "mostly clipped";
        EXPECT_EQ(sound(c.id), clip) << "one shared clip per sound";
    }
}

// Each ambience noise means something different to the player, so none may be another's clip.
TEST(SoundsTest, TheAmbienceClipsAreDistinctFromEveryOtherClip) {
    const Sound ambience[] = {Sound::LightSwitch, Sound::LightFlicker, Sound::GlassBreak,
                              Sound::Knock,       Sound::RunningSteps, Sound::ClockTick};
    for (Sound a : ambience)
        for (int other = 0; other <= static_cast<int>(Sound::ClockTick); ++other) {
            // A sound equals itself, so that pair is skipped. Two ambience sounds meet twice, once
            // from each side.
            if (static_cast<Sound>(other) == a) continue;
            const AudioClipRef x = sound(a), y = sound(static_cast<Sound>(other));
            EXPECT_NE(x->name, y->name);
            // Compares whole sample vectors, so clips differ if their lengths or any one sample
            // do.
            EXPECT_NE(x->pcm(), y->pcm()) << x->name << " sounds like " << y->name;
        }
}

}  // namespace
}  // namespace nw::media
