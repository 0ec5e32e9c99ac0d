// A paused game: a minute of paused frames moves no timer, routine, body or sound; the pause
// screens keep thinking; resuming carries on from where everything stood.
#include <gtest/gtest.h>

#include "engine/Audio.hpp"
#include "engine/Physics.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Runs a small scene, pauses it, and compares timers, a routine, a body and a sound with their
// values from before the pause. Clock measures game time twice, by adding up frame times and by a
// routine that waits. PauseScreenLike asks to run while paused and adds up unscaled time, which
// shows that frames still pass. The fixture builds the scene before each test, and RecordingAudio
// counts the pause and resume calls that reach the sound device.
class Clock final : public Component {
public:
    float elapsed = 0.0f;
    int updates = 0;
    bool routineDone = false;
    void start() override { startRoutine(wait()); }
    void update() override {
        elapsed += deltaTime();
        ++updates;
    }

private:
    Routine wait() {
        co_await seconds(3.0f);
        routineDone = true;
    }
};

class PauseScreenLike final : public Component {
public:
    int updates = 0;
    float realSeconds = 0.0f;
    // This override is what sets the component apart from Clock, whose updates stop with the game.
    bool runsWhilePaused() const override { return true; }
    void update() override {
        ++updates;
        realSeconds += engine().time().unscaledDeltaTime();
    }
};

class RecordingAudio final : public AudioDevice {
public:
    int pauses = 0, resumes = 0;
    void play(const AudioSource&) override {}
    void stop(const AudioSource&) override {}
    // The conditional yields the counter itself, not a copy, so the increment lands in the chosen
    // member.
    void setPaused(bool paused) override { ++(paused ? pauses : resumes); }
};

class PauseTest : public test::EngineFixture {
protected:
    Ref<Clock> clock;
    Ref<PauseScreenLike> screen;
    Ref<GameObject> body;
    Ref<AudioSource> sound;
    RecordingAudio audio;

    void SetUp() override {
        engine.setAudio(&audio);
        load([&](Scene& s) {
            GameObject& floor = s.createObject("floor");
            floor.addComponent<BoxCollider>().size = {40, 1, 40};
            floor.transform().setLocalPosition({0, -0.5f, 0});
            GameObject& player = s.createObject("player");
            player.transform().setPosition({0, 3, 0});  // falls to the floor while the game runs
            player.addComponent<CharacterController>();
            body = player;
            clock = s.createObject("clock").addComponent<Clock>();
            screen = s.createObject("screen").addComponent<PauseScreenLike>();
            sound = s.createObject("sound").addComponent<AudioSource>();
            sound->clip = std::make_shared<AudioClip>(AudioClip{"ring", 2.0f, 44100, {}});
        });
        frames(1);
    }
    // The audio member is destroyed before the inherited engine, so the engine must let go of the
    // pointer first.
    void TearDown() override { engine.setAudio(nullptr); }
};

TEST_F(PauseTest, APausedMinuteChangesNoTimerAndResumingCarriesOn) {
    sound->play();
    runFor(1.0f);
    const float elapsed = clock->elapsed;
    const double time = engine.time().time();
    const float height = body->transform().position().y;
    const int screenUpdates = screen->updates;

    engine.setPaused(true);
    runFor(60.0f);
    EXPECT_FLOAT_EQ(clock->elapsed, elapsed);
    EXPECT_DOUBLE_EQ(engine.time().time(), time);
    EXPECT_FALSE(clock->routineDone);
    EXPECT_FLOAT_EQ(body->transform().position().y, height);
    EXPECT_TRUE(sound->isPlaying());  // a 2-second clip, 1 second in: held, not over
    EXPECT_EQ(audio.pauses, 1);
    // A minute at 60 frames a second is 3600 updates, and one fewer is tolerated.
    EXPECT_GE(screen->updates, screenUpdates + 3599);  // the pause screens think on
    // One second of play plus 60 paused seconds. The tolerance also covers the single frame run in
    // SetUp.
    EXPECT_NEAR(screen->realSeconds, 61.0f, 0.05f);

    engine.setPaused(false);
    EXPECT_EQ(audio.resumes, 1);
    // The sound has now had 1 + 1.5 = 2.5 seconds of game time, past the end of its 2-second clip.
    runFor(1.5f);
    EXPECT_NEAR(clock->elapsed, elapsed + 1.5f, 0.02f);
    EXPECT_FALSE(sound->isPlaying());
    // This brings game time to about 3.1 seconds, just past the 3 the routine waits for.
    runFor(0.6f);
    EXPECT_TRUE(clock->routineDone);  // 3 seconds of game time since the start, pause left out
}

TEST_F(PauseTest, AComponentCreatedWhilePausedStartsOnlyWhenTheGameRuns) {
    engine.setPaused(true);
    Clock& late = engine.scene()->createObject("late").addComponent<Clock>();
    Ref<Clock> ref(late);
    runFor(1.0f);
    EXPECT_EQ(ref->updates, 0);
    // Start itself is put off, not just update, so the routine that start launches does not begin
    // during the pause either.
    EXPECT_FALSE(ref->started());
    engine.setPaused(false);
    frames(2);
    EXPECT_TRUE(ref->started());
    EXPECT_GT(ref->updates, 0);
}

TEST_F(PauseTest, ALoadedSceneRunsEvenIfTheLastOneWasPaused) {
    engine.setPaused(true);
    load([](Scene& s) { s.createObject("empty"); }, "Next");
    EXPECT_FALSE(engine.paused());
    // Nothing here calls setPaused(false), so loading must lift the pause for the sound device as
    // well as for the engine's own flag.
    EXPECT_EQ(audio.resumes, 1);
}

}  // namespace
}  // namespace nw
