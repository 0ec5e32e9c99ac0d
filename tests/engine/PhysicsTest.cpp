// Trigger volumes and the character controller in a box world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class TriggerLog final : public Component {
public:
    std::vector<std::string> events;
    void onTriggerEnter(Collider& o) override { events.push_back("enter:" + o.gameObject().tag()); }
    void onTriggerStay(Collider&) override {
        if (events.empty() || events.back() != "stay") events.push_back("stay");
    }
    void onTriggerExit(Collider& o) override { events.push_back("exit:" + o.gameObject().tag()); }
};

class PhysicsTest : public test::EngineFixture {
protected:
    Ref<GameObject> player, volume;
    Ref<TriggerLog> log;
    Ref<BoxCollider> box;
    Ref<CharacterController> cc;

    void world(const std::function<void(Scene&)>& extra = {}) {
        load([&](Scene& s) {
            GameObject& floor = s.createObject("floor");
            floor.addComponent<BoxCollider>().size = {40, 1, 40};
            floor.transform().setLocalPosition({0, -0.5f, 0});
            GameObject& p = s.createObject("player");
            p.setTag("Player");
            cc = Ref<CharacterController>(p.addComponent<CharacterController>());
            player = Ref<GameObject>(p);
            GameObject& v = s.createObject("volume");
            v.transform().setLocalPosition({5, 1, 0});
            box = Ref<BoxCollider>(v.addComponent<BoxCollider>());
            box->isTrigger = true;
            box->size = {2, 2, 2};
            log = Ref<TriggerLog>(v.addComponent<TriggerLog>());
            volume = Ref<GameObject>(v);
            if (extra) extra(s);
        });
    }
};

TEST_F(PhysicsTest, EnterStayAndExitByMovementWithTheOthersTag) {
    world();
    frames(5);
    EXPECT_TRUE(log->events.empty());
    player->transform().setPosition({5, 0, 0});
    frames(5);
    player->transform().setPosition({-5, 0, 0});
    frames(5);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Player", "stay", "exit:Player"}));
}

TEST_F(PhysicsTest, EnablingAColliderWhileOverlappingEntersAndDisablingEndsSilently) {
    world();
    player->transform().setPosition({5, 0, 0});
    box->setEnabled(false);
    frames(5);
    EXPECT_TRUE(log->events.empty());
    box->setEnabled(true);
    frames(2);
    EXPECT_EQ(log->events.front(), "enter:Player");
    log->events.clear();
    volume->setActive(false);
    frames(3);
    volume->setActive(true);
    frames(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Player", "stay"}));  // no exit on deactivation
}

TEST_F(PhysicsTest, GravityLandsTheCharacterOnTheFloor) {
    world();
    player->transform().setPosition({0, 3, 0});
    for (int i = 0; i < 120; ++i) {
        cc->simpleMove({0, 0, 0});
        frames(1);
    }
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.01f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(PhysicsTest, TwoMoversInOneFrameAddTheirMotionButTheCharacterFallsOnce) {
    world();
    player->transform().setPosition({0, 3, 0});
    for (int i = 0; i < 30; ++i) {
        cc->simpleMove({1, 0, 0});
        cc->simpleMove({0, 0, 1});
        frames(1);
    }
    const glm::vec3 p = player->transform().position();
    // 29 frames of motion (the first call comes before any frame time) on both axes.
    EXPECT_NEAR(p.x, 29.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(p.z, 29.0f / 60.0f, 1e-3f);
    // One mover's fall: the sum of g * t over the frames, not twice that.
    float fall = 0, speed = 0;
    for (int i = 1; i < 30; ++i) {
        speed += 9.81f / 60.0f;
        fall += speed / 60.0f;
    }
    EXPECT_NEAR(p.y, 3.0f - fall, 1e-3f);
}

TEST_F(PhysicsTest, AWallStopsTheCharacterAndItSlidesAlongIt) {
    world([](Scene& s) {
        GameObject& wall = s.createObject("wall");
        wall.addComponent<BoxCollider>().size = {0.2f, 3, 20};
        wall.transform().setLocalPosition({2, 1.5f, 0});
    });
    for (int i = 0; i < 120; ++i) {
        cc->simpleMove({3, 0, 1});  // into the wall and along it
        frames(1);
    }
    const glm::vec3 p = player->transform().position();
    EXPECT_LT(p.x, 2 - 0.1f - 0.3f + 0.01f);
    EXPECT_GT(p.x, 1.5f);
    EXPECT_NEAR(p.z, 2.0f, 0.1f);
}

// Long frames (a stalled phone, a debugger) must not carry the character through a thin wall or floor.
TEST_F(PhysicsTest, NoFrameTimeUpToOneSecondWalksThroughAThinWallOrFallsThroughTheFloor) {
    world([](Scene& s) {
        GameObject& wall = s.createObject("wall");
        wall.addComponent<BoxCollider>().size = {0.05f, 3, 20};
        wall.transform().setLocalPosition({1, 1.5f, 0});
        GameObject& thinFloor = s.createObject("thin floor");
        thinFloor.addComponent<BoxCollider>().size = {4, 0.02f, 4};
        thinFloor.transform().setLocalPosition({-10, 5, 0});
    });
    for (float dt : {0.05f, 0.2f, 0.35f, 0.5f, 0.7f, 1.0f}) {
        SCOPED_TRACE(dt);
        const int count = static_cast<int>(4.0f / dt) + 1;  // four seconds
        player->transform().setPosition({0, 0, 0});
        for (int i = 0; i < count; ++i) {
            cc->simpleMove({3, 0, 0});
            frames(1, dt);
        }
        EXPECT_LT(player->transform().position().x, 1 - 0.025f - 0.3f + 0.01f);
        player->transform().setPosition({-10, 20, 0});
        for (int i = 0; i < count; ++i) {
            cc->simpleMove({0, 0, 0});
            frames(1, dt);
        }
        EXPECT_NEAR(player->transform().position().y, 5.01f, 0.02f);
    }
}

TEST_F(PhysicsTest, StepsAreClimbedAndATallBoxIsNot) {
    world([](Scene& s) {
        for (int i = 0; i < 6; ++i) {
            GameObject& step = s.createObject("step");
            step.addComponent<BoxCollider>().size = {4, 0.2f * (i + 1), 0.3f};
            step.transform().setLocalPosition({0, 0.1f * (i + 1), 1.0f + 0.3f * i});
        }
        GameObject& landing = s.createObject("landing");
        landing.addComponent<BoxCollider>().size = {4, 1.2f, 4};
        landing.transform().setLocalPosition({0, 0.6f, 4.5f});
        GameObject& block = s.createObject("block");
        block.addComponent<BoxCollider>().size = {4, 1, 1};
        block.transform().setLocalPosition({-10, 0.5f, 1.5f});
    });
    for (int i = 0; i < 180; ++i) {
        cc->simpleMove({0, 0, 1.5f});
        frames(1);
    }
    EXPECT_NEAR(player->transform().position().y, 1.2f, 0.05f);  // up the stairs, on the landing
    player->transform().setPosition({-10, 0, 0});
    for (int i = 0; i < 120; ++i) {
        cc->simpleMove({0, 0, 1.5f});
        frames(1);
    }
    EXPECT_LT(player->transform().position().z, 1.0f - 0.29f);
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.01f);
}

TEST_F(PhysicsTest, ADoorSwungOpenByItsAnimatorNoLongerBlocksTheDoorway) {
    Ref<Animator> anim;
    world([&](Scene& s) {
        GameObject& hinge = s.createObject("hinge");
        hinge.transform().setLocalPosition({-0.5f, 0, 2});
        GameObject& door = s.createObject("door", &hinge);
        door.transform().setLocalPosition({0.5f, 1, 0});
        door.addComponent<BoxCollider>().size = {1, 2, 0.1f};
        anim = Ref<Animator>(hinge.addComponent<Animator>());
        anim->swingEuler = {0, -90, 0};
    });
    for (int i = 0; i < 120; ++i) {
        cc->simpleMove({0, 0, 1.5f});
        frames(1);
    }
    EXPECT_LT(player->transform().position().z, 2.0f);
    anim->setBool("open", true);
    for (int i = 0; i < 120; ++i) {
        cc->simpleMove({0, 0, 1.5f});
        frames(1);
    }
    EXPECT_GT(player->transform().position().z, 3.0f);
    EXPECT_FLOAT_EQ(anim->openness(), 1.0f);
}

// The broad phase: a move or a step must meet exactly the colliders a scan of all of them would meet,
// wherever they stand, however they got there, and in the same order.

// A wall the character walks into along +x from x = 0: where it stops.
float walkInto(CharacterController& cc, GameObject& player) {
    player.transform().setPosition({0, 0, 0});
    for (int i = 0; i < 60; ++i) cc.move({0.05f, 0, 0});  // no frame between: no physics step either
    return player.transform().position().x;
}

TEST_F(PhysicsTest, ASolidMovedBetweenStepsBlocksAtItsNewPlaceOnlyWhetherItOrItsParentMoved) {
    Ref<GameObject> holder, wall;
    world([&](Scene& s) {
        GameObject& h = s.createObject("holder");
        GameObject& w = s.createObject("wall", &h);
        w.addComponent<BoxCollider>().size = {0.2f, 3, 3};  // sized after it was added, as builders do
        w.transform().setLocalPosition({30, 1.5f, 0});
        holder = Ref<GameObject>(h);
        wall = Ref<GameObject>(w);
    });
    frames(1);
    EXPECT_NEAR(walkInto(*cc, *player), 3.0f, 1e-3f);  // far away: nothing in the way
    wall->transform().setLocalPosition({2, 1.5f, 0});  // into the path, cells away from where it stood
    EXPECT_LT(walkInto(*cc, *player), 2 - 0.1f - 0.3f + 0.01f);
    holder->transform().setLocalPosition({0, 0, 10});  // its parent takes it out of the path again
    EXPECT_NEAR(walkInto(*cc, *player), 3.0f, 1e-3f);
    holder->transform().setLocalPosition({-0.5f, 0, 0});  // and back: at x = 1.5 now
    EXPECT_LT(walkInto(*cc, *player), 1.5f - 0.1f - 0.3f + 0.01f);
    engine.scene()->destroy(*wall);
    frames(1);
    EXPECT_NEAR(walkInto(*cc, *player), 3.0f, 1e-3f);
}

TEST_F(PhysicsTest, AVolumeMovedOntoTheStandingPlayerEntersAndOneAddedDuringPlayToo) {
    world();
    frames(3);
    volume->transform().setPosition({0, 1, 0});  // from x = 5 onto the player
    frames(3);
    volume->transform().setPosition({-40, 1, 0});
    frames(3);
    Ref<TriggerLog> late;
    GameObject& v = engine.scene()->createObject("late volume");
    v.transform().setLocalPosition({0, 1, 0});
    auto& b = v.addComponent<BoxCollider>();
    b.isTrigger = true;
    b.size = {1, 1, 1};
    late = Ref<TriggerLog>(v.addComponent<TriggerLog>());
    frames(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Player", "stay", "exit:Player"}));
    EXPECT_EQ(late->events, (std::vector<std::string>{"enter:Player", "stay"}));
}

TEST_F(PhysicsTest, ABoxGrownInPlaceIsMetWhereItNowReaches) {
    Ref<BoxCollider> wall;
    world([&](Scene& s) {
        GameObject& w = s.createObject("wall");
        w.transform().setLocalPosition({6, 1.5f, 0});
        wall = Ref<BoxCollider>(w.addComponent<BoxCollider>());
        wall->size = {0.2f, 3, 3};
    });
    frames(3);
    box->size = {12, 2, 2};     // the volume at x = 5 now reaches over the player, without moving
    wall->size = {8.2f, 3, 3};  // and the wall at x = 6 now starts at x = 1.9
    frames(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Player", "stay"}));
    EXPECT_LT(walkInto(*cc, *player), 1.9f - 0.3f + 0.01f);
}

class OrderLog final : public Component {
public:
    std::vector<std::string>* order = nullptr;
    void onTriggerEnter(Collider&) override { order->push_back(gameObject().name()); }
};

TEST_F(PhysicsTest, VolumesMetInOneStepAreEnteredInTheOrderTheyWereAddedWhateverCellsTheyFill) {
    std::vector<std::string> order;
    world([&](Scene& s) {
        // The player straddles x = 0, a cell border; the volumes lie on either side and across it.
        const std::vector<std::pair<const char*, float>> volumes = {
            {"east", 0.25f}, {"west", -0.25f}, {"across", 0.0f}, {"far east", 1.9f}, {"far west", -1.9f}};
        for (const auto& [name, x] : volumes) {
            GameObject& v = s.createObject(name);
            v.transform().setLocalPosition({x, 1, 0});
            auto& b = v.addComponent<BoxCollider>();
            b.isTrigger = true;
            b.size = {std::abs(x) > 1 ? 3.4f : 0.4f, 1, 1};
            v.addComponent<OrderLog>().order = &order;
        }
    });
    frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"east", "west", "across", "far east", "far west"}));
}

TEST_F(PhysicsTest, HugeAndNonFiniteBoxesNeitherCrashNorHideTheOthers) {
    world([](Scene& s) {
        GameObject& ground = s.createObject("ground");  // too many cells for the grid: kept aside
        ground.addComponent<BoxCollider>().size = {1e30f, 1, 1e30f};
        ground.transform().setLocalPosition({0, -10.5f, 0});
        GameObject& broken = s.createObject("broken");
        broken.addComponent<BoxCollider>().center = {std::nanf(""), 0, 0};
        GameObject& wall = s.createObject("wall");
        wall.addComponent<BoxCollider>().size = {0.2f, 3, 3};
        wall.transform().setLocalPosition({2, 1.5f, 0});
    });
    frames(2);
    EXPECT_LT(walkInto(*cc, *player), 2 - 0.1f - 0.3f + 0.01f);
    player->transform().setPosition({0, -5, 100});  // beside the house floor, above the huge one
    for (int i = 0; i < 120; ++i) {
        cc->simpleMove({0, 0, 0});
        frames(1);
    }
    EXPECT_NEAR(player->transform().position().y, -10.0f, 0.01f);
    player->transform().setPosition({1e30f, 0, 0});  // a character far past any cell still moves
    cc->move({1, 0, 0});
    frames(2);
    EXPECT_EQ(player->transform().position().x, 1e30f);
}

}  // namespace
}  // namespace nw
