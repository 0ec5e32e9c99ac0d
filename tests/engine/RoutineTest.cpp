// Frame routines: the first step runs at once, waits resume on later frames, owners end them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Checks how routines started on a component are driven by the frame loop. Stepper's routines
// append to steps, mostly the current frame number, so a test can read from the vector both how
// often a routine resumed and in which frame. Each test loads one object with a Stepper, passes a
// routine to startRoutine and then advances the engine with frames. Routines of one Stepper share
// that vector, so a test that starts two has to add up their entries.
class Stepper final : public Component {
public:
    std::vector<unsigned long> steps;
    bool flag = true;
    Routine everyFrame(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back(engine().time().frameCount());
            co_await nextFrame();
        }
    }
    Routine afterSeconds(float s) {
        co_await seconds(s);
        steps.push_back(engine().time().frameCount());
    }
    Routine whileFlag() {
        // The predicate reads flag through this on each check, so a test can release the wait from
        // outside. The awaitable is a local of the coroutine and so stays alive while the routine
        // is suspended.
        auto raised = waitWhile([this] { return flag; });
        co_await raised;
        steps.push_back(engine().time().frameCount());
    }
    Routine failing() {
        steps.push_back(1);
        co_await nextFrame();
        throw std::runtime_error("routine failed");
    }
};

using RoutineTest = test::EngineFixture;

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrame) {
    Ref<Stepper> s;
    load([&](Scene& sc) { s = Ref<Stepper>(sc.createObject("o").addComponent<Stepper>()); });
    frames(1);
    s->startRoutine(s->everyFrame(3));
    EXPECT_EQ(s->steps, (std::vector<unsigned long>{1}));
    frames(4);
    EXPECT_EQ(s->steps, (std::vector<unsigned long>{1, 2, 3}));
}

TEST_F(RoutineTest, SecondsAndWaitWhileResumeInTheFirstFrameThatAllows) {
    Ref<Stepper> s;
    load([&](Scene& sc) { s = Ref<Stepper>(sc.createObject("o").addComponent<Stepper>()); });
    s->startRoutine(s->afterSeconds(0.5f));
    frames(10, 0.1f);
    ASSERT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(s->steps[0], 5u);  // time reaches 0.5 at frame 5
    s->steps.clear();
    s->startRoutine(s->whileFlag());
    frames(3);
    EXPECT_TRUE(s->steps.empty());
    s->flag = false;
    frames(1);
    EXPECT_EQ(s->steps.size(), 1u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsTheRoutine) {
    Ref<Stepper> s;
    load([&](Scene& sc) { s = Ref<Stepper>(sc.createObject("o").addComponent<Stepper>()); });
    // One entry comes from the start itself and two from the frames that follow, which gives the 3
    // expected after deactivation.
    s->startRoutine(s->everyFrame(100));
    frames(2);
    s->gameObject().setActive(false);
    s->gameObject().setActive(true);  // reactivation does not bring it back
    frames(5);
    EXPECT_EQ(s->steps.size(), 3u);
    s->startRoutine(s->everyFrame(100));
    engine.scene()->destroy(s->gameObject());
    frames(3);
    EXPECT_FALSE(s);
}

TEST_F(RoutineTest, AnExceptionInAStepEndsOnlyThatRoutine) {
    Ref<Stepper> s;
    load([&](Scene& sc) { s = Ref<Stepper>(sc.createObject("o").addComponent<Stepper>()); });
    // The first step pushes 1 at once and the throw comes on the next frame, while the other
    // routine is still running.
    s->startRoutine(s->failing());
    s->startRoutine(s->everyFrame(3));
    frames(4);
    EXPECT_TRUE(engine.log().contains("routine failed"));
    EXPECT_EQ(s->steps.size(), 4u);  // 1 from failing, 3 from everyFrame
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
    Ref<Stepper> s;
    load([&](Scene& sc) {
        GameObject& o = sc.createObject("o");
        o.setActive(false);
        s = Ref<Stepper>(o.addComponent<Stepper>());
    });
    // Even the first step, which otherwise runs inside startRoutine, must not happen here, so
    // steps stays empty without a frame being run.
    s->startRoutine(s->everyFrame(3));
    EXPECT_TRUE(s->steps.empty());
    EXPECT_TRUE(engine.log().contains("inactive"));
}

}  // namespace
}  // namespace nw
