// Sounds in the house are heard from where they are: the engine places each playing spatial source
// relative to the camera that draws to the screen and hands that to the sound device every frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Transform.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Keeps the last placement the engine handed over for each source, and how many there were.
class RecordingAudio final : public AudioDevice {
public:
    // Keyed by the source's address. Reading with [] adds a default entry for a source that was
    // never placed, so a test for absence has to use count() on the map.
    std::map<const AudioSource*, SoundPlacement> last;
    std::map<const AudioSource*, int> count;
    std::vector<float> reverbs;  // every change, in order
    // Starting and stopping leave no trace here, so the counts reflect calls to place alone.
    void play(const AudioSource&) override {}
    void stop(const AudioSource&) override {}
    void place(const AudioSource& source, const SoundPlacement& p) override {
        last[&source] = p;
        ++count[&source];
    }
    void setReverb(float wet) override { reverbs.push_back(wet); }
};

TEST(PlaceSound, SideAndLoudnessFollowWhereTheSourceIs) {
    // The ears are given as position, right and forward. Pan is the sideways part of the unit
    // direction to the source: (3, 1.6, -3) is 4.2426 away, so pan is 3 / 4.2426 = 0.7071.
    const Ears ears{{0, 1.6f, 0}, {1, 0, 0}, {0, 0, 1}};
    struct Case {
        const char* what;
        glm::vec3 at;
        float pan, gain;
    };
    // With a near distance of 1 and a far one of 22, gain is 1 / distance, held at 1 inside the
    // near distance. A source behind loses up to 30 percent, in proportion to how directly behind
    // it is. The last 5.5 before the far distance fade to zero: at 20 the gain is 1/20 * 2/5.5,
    // about 0.018. At the ears themselves there is no direction, so pan is 0.
    const std::vector<Case> cases{
        {"to the left", {-3, 1.6f, 0}, -1.0f, 1.0f / 3.0f},
        {"to the right", {3, 1.6f, 0}, 1.0f, 1.0f / 3.0f},
        {"straight ahead", {0, 1.6f, 4}, 0.0f, 0.25f},
        {"behind, a little duller", {0, 1.6f, -4}, 0.0f, 0.25f * 0.7f},
        {"behind and to the right", {3, 1.6f, -3}, 0.7071f, (1.0f / 4.2426f) * (1.0f - 0.3f * 0.7071f)},
        {"ahead and to the left", {-2, 1.6f, 2}, -0.7071f, 1.0f / 2.8284f},
        {"within the near distance", {0.5f, 1.6f, 0}, 1.0f, 1.0f},
        {"fading out near the far end", {0, 1.6f, 20}, 0.0f, (1.0f / 20.0f) * (2.0f / 5.5f)},
        {"beyond the far distance", {30, 1.6f, 0}, 1.0f, 0.0f},
        {"on the ears", {0, 1.6f, 0}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const SoundPlacement p = placeSound(ears, c.at, 1.0f, 22.0f);
        EXPECT_NEAR(p.pan, c.pan, 1e-3f) << c.what;
        EXPECT_NEAR(p.gain, c.gain, 1e-3f) << c.what;
    }
}

TEST(PlaceSound, AFarSoundIsNeverLouderThanANearOne) {
    // Starts above any possible gain so that the first comparison holds. Equal neighbours are
    // allowed because gain is flat within the near distance, and the last step, 24.75, lies past
    // the far one, where it must be exactly 0.
    float previous = 2.0f;
    for (float d = 0.0f; d < 25.0f; d += 0.25f) {
        const float gain = placeSound(Ears{}, {0, 0, d}, 1.0f, 22.0f).gain;
        EXPECT_LE(gain, previous) << "at " << d << " m";
        previous = gain;
    }
    EXPECT_EQ(previous, 0.0f);
}

TEST(StereoGains, TheNearEarIsLouderAndTheMiddleIsEven) {
    // SoundPlacement takes gain first and pan second, the reverse of the table above.
    const StereoGains left = stereoGains({1.0f, -1.0f});
    EXPECT_FLOAT_EQ(left.left, 1.0f);
    EXPECT_GT(left.right, 0.0f);  // the far ear still hears it
    EXPECT_LT(left.right, 0.5f);
    const StereoGains right = stereoGains({0.5f, 1.0f});
    EXPECT_FLOAT_EQ(right.right, 0.5f);
    EXPECT_LT(right.left, right.right);
    // In the middle both channels get the full gain; it is not split between them.
    const StereoGains middle = stereoGains({0.8f, 0.0f});
    EXPECT_FLOAT_EQ(middle.left, 0.8f);
    EXPECT_FLOAT_EQ(middle.right, 0.8f);
}

class SpatialSoundTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The device is set before the scene loads, so it is in place for anything the scene does
        // on waking.
        engine.setAudio(&audio);
        load([this](Scene& s) {
            GameObject& player = s.createObject("Player");
            player.transform().setPosition({0, 0, 0});
            // As a child of the player the camera moves and turns with it, which lets the tests
            // steer the ears through the player's transform alone.
            GameObject& eyes = s.createObject("Main Camera", &player);
            eyes.transform().setLocalPosition({0, 1.6f, 0});
            eyes.addComponent<Camera>();
            this->player = player;
            deathCamera = s.createObject("camara_muerte").addComponent<Camera>();
            deathCamera->depth = 1.0f;  // draws over the player's view while it is on
            deathCamera->transform().setPosition({0, 1.6f, 10});
            deathCamera->gameObject().setActive(false);
            // Phone and click share one position and differ only in the spatial flag, so a
            // difference in placement can only come from that flag.
            auto speaker = [&](const char* name, glm::vec3 at, bool spatial) {
                auto& src = s.createObject(name).addComponent<AudioSource>();
                src.transform().setPosition(at);
                src.clip = std::make_shared<AudioClip>(AudioClip{name, 2.0f, 44100, {}});
                src.spatial = spatial;
                return Ref<AudioSource>(src);
            };
            auto& cellar = s.createObject("eco_sotano").addComponent<ReverbZone>();
            cellar.region = {{20, -3, -5}, {30, 0, 5}};
            cellar.wet = 0.3f;
            this->cellar = cellar;
            phoneToTheLeft = speaker("telefono", {-4, 1.0f, 0}, true);
            click = speaker("click", {-4, 1.0f, 0}, false);
        });
    }
    // The recording device is a member of this class and is destroyed before the base fixture, so
    // the engine must let go of it first.
    void TearDown() override { engine.setAudio(nullptr); }

    RecordingAudio audio;
    Ref<GameObject> player;
    Ref<Camera> deathCamera;
    Ref<ReverbZone> cellar;
    Ref<AudioSource> phoneToTheLeft, click;
};

TEST_F(SpatialSoundTest, ASoundToThePlayersLeftIsLouderOnTheLeftChannel) {
    phoneToTheLeft->play();
    ASSERT_EQ(audio.count[phoneToTheLeft.get()], 1) << "placed as it starts, before a frame has mixed it";
    const StereoGains ears = stereoGains(audio.last[phoneToTheLeft.get()]);
    EXPECT_GT(ears.left, ears.right * 2.0f);
    EXPECT_GT(ears.right, 0.0f);
}

TEST_F(SpatialSoundTest, TurningAroundMovesTheSoundToTheOtherEarOnTheNextFrame) {
    phoneToTheLeft->play();
    // The turn comes after play, so the recorded placement still describes the old heading until a
    // frame runs.
    player->transform().setEulerAngles({0, 180, 0});
    frames(1);
    const StereoGains ears = stereoGains(audio.last[phoneToTheLeft.get()]);
    EXPECT_GT(ears.right, ears.left * 2.0f);
}

TEST_F(SpatialSoundTest, WalkingAwayMakesItQuieter) {
    phoneToTheLeft->play();
    const float near = audio.last[phoneToTheLeft.get()].gain;
    // The distance from the ears grows from about 4.04 to 12.01, so a gain that falls with
    // distance drops to roughly a third, well under the half required.
    player->transform().setPosition({8, 0, 0});
    frames(1);
    EXPECT_LT(audio.last[phoneToTheLeft.get()].gain, near * 0.5f);
}

TEST_F(SpatialSoundTest, FacingTheTelephoneMakesItLouderThanTurningAwayFromIt) {
    phoneToTheLeft->play();
    player->transform().setEulerAngles({0, 90, 0});  // the telephone behind
    frames(1);
    // Copied by value, because the next frame overwrites the entry in the map.
    const SoundPlacement away = audio.last[phoneToTheLeft.get()];
    player->transform().setEulerAngles({0, -90, 0});  // the telephone ahead
    frames(1);
    const SoundPlacement facing = audio.last[phoneToTheLeft.get()];
    // Straight behind costs about 30 percent, so facing the source gives about 1 / 0.7 = 1.4 times
    // the gain, clear of the 1.2 asked for.
    EXPECT_GT(facing.gain, away.gain * 1.2f);
    EXPECT_NEAR(facing.pan, 0.0f, 0.05f);
}

TEST_F(SpatialSoundTest, TheScreensOwnSoundsAreNotPlaced) {
    click->play();
    frames(3);
    EXPECT_EQ(audio.count.count(click.get()), 0u);
}

TEST_F(SpatialSoundTest, ASoundIsPlacedOnlyWhileItPlays) {
    phoneToTheLeft->play();
    frames(2);
    const int whilePlaying = audio.count[phoneToTheLeft.get()];
    // One placement comes from play itself and one from each of the two frames.
    EXPECT_EQ(whilePlaying, 3);
    phoneToTheLeft->stop();
    frames(2);
    EXPECT_EQ(audio.count[phoneToTheLeft.get()], whilePlaying);
}

TEST_F(SpatialSoundTest, TheCameraOnTheScreenIsTheListener) {
    // Switched on before play, since the first placement is made at once with the camera active at
    // that moment. From there the phone is about 10.8 away and mostly behind, with a pan near
    // -0.37 against -0.99 from the player.
    deathCamera->gameObject().setActive(true);  // the death camera at z = 10 faces +z like the player
    phoneToTheLeft->play();
    const SoundPlacement fromDeathCamera = audio.last[phoneToTheLeft.get()];
    deathCamera->gameObject().setActive(false);
    frames(1);
    EXPECT_LT(fromDeathCamera.gain, audio.last[phoneToTheLeft.get()].gain);
    EXPECT_GT(fromDeathCamera.pan, audio.last[phoneToTheLeft.get()].pan);  // less to the side from there
}

TEST_F(SpatialSoundTest, OnABlackScreenThePlayerStillHearsFromWhereTheyAre) {
    engine.scene()->find("Main Camera")->setActive(false);  // waking up: nothing draws
    phoneToTheLeft->play();
    // With no camera active the placement still has to be worked out from the player's view, and
    // the phone stays on the left.
    const StereoGains ears = stereoGains(audio.last[phoneToTheLeft.get()]);
    EXPECT_GT(ears.left, ears.right * 2.0f);
}

TEST_F(SpatialSoundTest, TheCellarRingsWhileTheListenerIsInIt) {
    frames(2);
    EXPECT_TRUE(audio.reverbs.empty()) << "dry upstairs: nothing to tell";
    player->transform().setPosition({25, -3, 0});  // the ears at y = -1.4, inside
    frames(2);
    EXPECT_EQ(audio.reverbs, std::vector<float>{0.3f}) << "told once, when it changed";
    // Each change is followed by a frame, because the engine compares the reverb with the last
    // value it sent once per frame. Off, on and leaving the region therefore add 0, 0.3 and 0 to
    // the list.
    cellar->setEnabled(false);
    frames(1);
    cellar->setEnabled(true);
    frames(1);
    player->transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(audio.reverbs, (std::vector<float>{0.3f, 0.0f, 0.3f, 0.0f}));
}

}  // namespace
}  // namespace nw
