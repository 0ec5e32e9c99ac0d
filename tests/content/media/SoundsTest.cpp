// The synthesised sound set: real PCM whose length is the clip's duration, audible, not clipped flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/media/Sounds.hpp"

namespace nw::media {
namespace {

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
    for (const Case& c : cases) {
        const AudioClipRef clip = sound(c.id);
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_GE(clip->durationSeconds, c.minSeconds);
        EXPECT_LE(clip->durationSeconds, c.maxSeconds);
        EXPECT_NEAR(double(clip->samples.size()), double(clip->durationSeconds) * 44100.0, 1.0);
        int peak = 0;
        std::size_t railed = 0;
        for (std::int16_t s : clip->samples) {
            peak = std::max(peak, std::abs(int(s)));
            if (std::abs(int(s)) >= 32767) ++railed;
        }
        EXPECT_GT(peak, 3000) << "too quiet to hear";
        EXPECT_LT(railed, clip->samples.size() / 50) << "mostly clipped";
        EXPECT_EQ(sound(c.id), clip) << "one shared clip per sound";
    }
}

}  // namespace
}  // namespace nw::media
