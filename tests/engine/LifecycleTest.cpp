// The engine contract as components rely on it: hook order, deferred destroy, routines, the guard.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Records every hook it hears, with the frame it heard it in.
class Recorder final : public Component {
public:
    std::shared_ptr<std::vector<std::string>> journal;  // outlives the scene's teardown
    std::string id = "r";
    // Entries read like "r.awake@2": the id, the hook, then the frame count at that moment. The
    // journal must be set before the first hook runs, as it is dereferenced unchecked.
    void note(const std::string& what) {
        journal->push_back(id + "." + what + "@" + std::to_string(engine().time().frameCount()));
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDestroy() override { note("destroy"); }
};

// Fails on every update, but counts first, so the number of calls can still be read after each
// throw.
class Thrower final : public Component {
public:
    int updates = 0;
    void update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Counts its updates, which shows whether it kept running while something beside it failed or was
// destroyed.
class Counter final : public Component {
public:
    int updates = 0;
    void update() override { ++updates; }
};

using LifecycleTest = test::EngineFixture;

TEST_F(LifecycleTest, ObjectStartingInactiveIsCreatedInsideItsActivationAndStartsNextFrame) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    Ref<GameObject> late;
    load([&](Scene& s) {
        GameObject& o = s.createObject("late");
        // Switched off while the scene is still being built, so the recorder hears nothing until
        // the test activates the object.
        o.setActive(false);
        o.addComponent<Recorder>().journal = jp;
        late = Ref<GameObject>(o);
    });
    frames(2);
    EXPECT_TRUE(j.empty());
    late->setActive(true);
    // Both hooks have run by the time setActive returns. The frame count is still 2, as no further
    // frame has passed, and start waits for frame 3, where it comes just before the first update.
    EXPECT_EQ(j, (std::vector<std::string>{"r.awake@2", "r.enable@2"}));
    frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"r.awake@2", "r.enable@2", "r.start@3", "r.update@3"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndDisableEnableRepeat) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    Ref<GameObject> obj;
    load([&](Scene& s) {
        GameObject& o = s.createObject("o");
        // The journal is assigned after addComponent returns, which works because awake does not
        // run inside addComponent during a build; it runs before load returns, hence the entries
        // at frame 0.
        o.addComponent<Recorder>().journal = jp;
        obj = Ref<GameObject>(o);
    });
    EXPECT_EQ(j, (std::vector<std::string>{"r.awake@0", "r.enable@0"}));
    frames(1);
    obj->setActive(false);
    obj->setActive(true);
    frames(1);
    // Toggling between frames is recorded at once, still under frame 1. Neither awake nor start
    // comes again, so frame 2 adds only an update.
    EXPECT_EQ(j, (std::vector<std::string>{"r.awake@0", "r.enable@0", "r.start@1", "r.update@1",
                                           "r.disable@1", "r.enable@1", "r.update@2"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndOnlyForActiveObjects) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    Ref<GameObject> b;
    load([&](Scene& s) {
        for (const char* id : {"a", "b", "c"}) {
            auto& r = s.createObject(id).addComponent<Recorder>();
            r.journal = jp;
            r.id = id;
        }
        b = Ref<GameObject>(s.find("b"));
    });
    frames(1);
    j.clear();
    b->setActive(false);
    // Drops the disable entry that setActive(false) has just written, leaving only what the next
    // frame records.
    j.clear();
    frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"a.update@2", "c.update@2"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentIsInactiveInTheHierarchy) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    Ref<GameObject> parent, child;
    load([&](Scene& s) {
        GameObject& p = s.createObject("p");
        GameObject& c = s.createObject("c", &p);
        c.addComponent<Recorder>().journal = jp;
        // The parent goes inactive before the build ends, so the child's recorder is not woken
        // although the child itself was never switched off.
        p.setActive(false);
        parent = Ref<GameObject>(p);
        child = Ref<GameObject>(c);
    });
    // activeSelf is the object's own flag, while activeInHierarchy also depends on its parents.
    // Only the second one changes when the parent is switched.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(j.empty());
    parent->setActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // Waking the parent wakes the child within the same call, so the entry appears without a frame
    // having run.
    EXPECT_EQ(j.front(), "r.awake@0");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfterwards) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    Ref<GameObject> obj;
    Ref<Recorder> rec;
    Ref<GameObject> child;
    load([&](Scene& s) {
        GameObject& o = s.createObject("o");
        rec = Ref<Recorder>(o.addComponent<Recorder>());
        rec->journal = jp;
        child = Ref<GameObject>(s.createObject("child", &o));
        obj = Ref<GameObject>(o);
    });
    frames(1);
    // The request comes after frame 1 has finished, so it is carried out at the end of frame 2,
    // and the journal's last entry is "r.destroy@2".
    engine.scene()->destroy(*obj);
    EXPECT_TRUE(obj);  // still there until the frame ends
    EXPECT_TRUE(rec);
    frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(rec);
    EXPECT_FALSE(child);  // children go with their parent
    EXPECT_EQ(j.back(), "r.destroy@2");
    // The name lookup must forget the object as well, not only the references to it.
    EXPECT_EQ(engine.scene()->find("o"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    Ref<Counter> a, b;
    load([&](Scene& s) {
        GameObject& o = s.createObject("o");
        a = Ref<Counter>(o.addComponent<Counter>());
        b = Ref<Counter>(o.addComponent<Counter>());
    });
    frames(1);
    engine.scene()->destroy(*a);
    frames(1);
    EXPECT_FALSE(a);
    ASSERT_TRUE(b);
    // One update per frame: the second counter did not miss the frame in which its neighbour was
    // destroyed.
    EXPECT_EQ(b->updates, 2);
    EXPECT_EQ(b->gameObject().components().size(), 1u);
}

TEST_F(LifecycleTest, UsingANullRefThrowsAndTheGuardLogsOneLineAndGoesOn) {
    Ref<Thrower> t;
    Ref<Counter> c;
    load([&](Scene& s) {
        // The failing object is created first and so updates first. The counter behind it reaches
        // 3 only if each exception is caught before it can end the frame's remaining updates.
        t = Ref<Thrower>(s.createObject("bad").addComponent<Thrower>());
        c = Ref<Counter>(s.createObject("good").addComponent<Counter>());
    });
    frames(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(c->updates, 3);  // the failing component does not stop the others
    // The same failure every frame is one line; a new scene logs it afresh.
    ASSERT_EQ(engine.log().lines().size(), 1u);
    // The line names the component type, the hook, the object and the exception's own text, in
    // that order.
    EXPECT_EQ(engine.log().lines()[0], "Error in Thrower.update on 'bad': boom");
    Ref<GameObject> none;
    // Using an empty reference raises an exception, which is what lets a guard around the hooks
    // catch it. The cast to void marks the result as unused on purpose.
    EXPECT_THROW((void)none->name(), NullReference);
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndTheLastRequestOfAFrameWins) {
    engine.registerScene("A", [](Scene& s) { s.createObject("a"); });
    engine.registerScene("B", [](Scene& s) { s.createObject("b"); });
    load([](Scene&) {});
    // Both requests fall between the same two frames. The current scene stays until the next
    // frame, and then only B is loaded.
    engine.loadScene("A");
    engine.loadScene("B");
    EXPECT_EQ(engine.scene()->name(), "Test");
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "B");
    // An unregistered name leaves the current scene in place and is mentioned in the log.
    engine.loadScene("Nowhere");
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "B");
    EXPECT_TRUE(engine.log().contains("Nowhere"));
}

TEST_F(LifecycleTest, TimeIsTheSumOfFrameTimes) {
    load([](Scene&) {});
    frames(3, 0.25f);
    // Loading adds no time, and 0.25 is exact in binary, so three frames sum to exactly 0.75.
    EXPECT_DOUBLE_EQ(engine.time().time(), 0.75);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.25f);
}

TEST_F(LifecycleTest, RandomDrawsStayInTheirRangesAndReplayWithTheSeed) {
    // Each call starts a new generator, so two calls with one seed must give the same thousand
    // values in the same order.
    auto draw = [](std::uint64_t seed) {
        SeededRandom r(seed);
        std::vector<float> v;
        for (int i = 0; i < 1000; ++i) v.push_back(r.value());
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    SeededRandom r(1);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.range(4.0f, 7.0f);
        ASSERT_GE(f, 4.0f);
        ASSERT_LE(f, 7.0f);
        // The integer range leaves out its upper bound, so range(0, 2) gives 0 or 1. The float
        // range above is allowed to reach both of its ends.
        const int k = r.range(0, 2);
        ASSERT_TRUE(k == 0 || k == 1);
    }
}

}  // namespace
}  // namespace nw
