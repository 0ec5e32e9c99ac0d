// The house as the player meets it: walks with the on-screen stick through the real character
// controller, doors that block until they swing open, and stairs climbed and descended with gravity.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/Scenes.hpp"
#include "content/house/HouseLayout.hpp"
#include "content/house/HouseWalkDriver.hpp"
#include "control/Joystick.hpp"
#include "engine/Animator.hpp"
#include "engine/headless/ScenarioRunner.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using house::HouseLayout;

class HouseWalkTest : public test::EngineFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    HouseWalkDriver driver;
    std::ostringstream out;

    HouseWalkTest() {
        engine.services().provide<WalkDriver>(&driver);
        load(buildHouseScene, "House");
        frames(2);
    }
    GameObject& player() { return *engine.scene()->findWithTag("Player"); }
    GameObject& object(const std::string& name) {
        GameObject* o = engine.scene()->find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    void open(const std::string& door) {
        object("puerta_" + door).getComponent<Animator>()->setBool("open", true);
    }
    void openAll() {
        for (const auto& d : HouseLayout::standard().doorways)
            if (!d.door.empty()) open(d.door);
        runFor(1.5f);
    }
    ScenarioResult walk(const std::string& target, float* seconds = nullptr) {
        ScenarioRunner runner(engine, kDt, out);
        const double t0 = engine.time().time();
        ScenarioResult r = runner.runText("walk-to " + target + "\n", "walk");
        if (seconds) *seconds = float(engine.time().time() - t0);
        return r;
    }
    const house::Room* roomOfPlayer() {
        return HouseLayout::standard().roomAt(player().transform().position());
    }
};

TEST_F(HouseWalkTest, FromTheBedroomThroughEveryDoorToEveryRoomAndOutOfTheMainDoor) {
    openAll();
    // Each room behind a door of its own is reached only through that door, so this order passes all
    // fifteen doors, and walks both flights of stairs up and down.
    const std::vector<std::string> tour = {"pasillo_arriba",
                                           "banio",
                                           "trastero",
                                           "escaleras_desvan",
                                           "desvan",
                                           "escaleras",
                                           "pasillo",
                                           "salon",
                                           "comedor",
                                           "cocina",
                                           "sala",
                                           "salita_1",
                                           "salita_3",
                                           "salita_2",
                                           "escaleras_sotano",
                                           "sotano",
                                           "sotano_abandonado",
                                           "entrada",
                                           "exterior"};
    std::vector<std::string> visited = {"dormitorio"};
    for (const std::string& room : tour) {
        float seconds = 0;
        const ScenarioResult r = walk(room, &seconds);
        ASSERT_TRUE(r.ok) << room << ": " << r.message;
        ASSERT_NE(roomOfPlayer(), nullptr) << room;
        EXPECT_EQ(roomOfPlayer()->name, room);
        EXPECT_LT(seconds, 25.0f) << "walk to " << room;
        visited.push_back(room);
    }
    for (const auto& r : HouseLayout::standard().rooms)
        EXPECT_NE(std::find(visited.begin(), visited.end(), r.name), visited.end())
            << r.name << " never reached";
    // Walking is the player's own stick: it lets go at the end of every walk.
    frames(1);
    EXPECT_FALSE(engine.scene()->findComponent<Joystick>()->Pressed);
}

// Straight from any room of a floor to any door of it: open leaves and stairwells must not catch the
// walk, whichever side it comes from.
TEST_F(HouseWalkTest, EveryDoorIsReachedFromEveryRoomOfItsFloorWithAllDoorsOpen) {
    openAll();
    const HouseLayout& plan = HouseLayout::standard();
    int walks = 0;
    for (const auto& room : plan.rooms)
        for (const auto& d : plan.doorways) {
            if (d.door.empty() || d.floor != room.floor || room.name == "exterior") continue;
            player().transform().setPosition(object(room.name).transform().position());
            frames(2);
            const ScenarioResult r = walk("volumen_puerta_" + d.door);
            EXPECT_TRUE(r.ok) << "from " << room.name << " to the door " << d.door << ": " << r.message;
            ++walks;
        }
    EXPECT_GT(walks, 40);
}

TEST_F(HouseWalkTest, EveryRoomIsReachedFromEveryOtherRoomOfItsFloorWithAllDoorsOpen) {
    openAll();
    const HouseLayout& plan = HouseLayout::standard();
    for (const auto& from : plan.rooms)
        for (const auto& to : plan.rooms) {
            if (from.name == to.name || from.floor != to.floor || from.name == "exterior") continue;
            player().transform().setPosition(object(from.name).transform().position());
            frames(2);
            const ScenarioResult r = walk(to.name);
            EXPECT_TRUE(r.ok) << "from " << from.name << " to " << to.name << ": " << r.message;
        }
}

TEST_F(HouseWalkTest, ANeighbouringRoomIsAFewSecondsAway) {
    openAll();
    float seconds = 0;
    ASSERT_TRUE(walk("banio", &seconds).ok);
    EXPECT_LT(seconds, 5.0f);
    ASSERT_TRUE(walk("trastero", &seconds).ok);
    EXPECT_LT(seconds, 5.0f);
}

// The stick pushes relative to the player's facing, so the walk must arrive whichever way it starts.
TEST_F(HouseWalkTest, TheWalkSteersRelativeToTheWayThePlayerFaces) {
    openAll();
    const glm::vec3 bed = object("dormitorio").transform().position();
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 33.0f}) {
        player().transform().setPosition(bed);
        player().transform().setEulerAngles({0.0f, yaw, 0.0f});
        frames(1);
        const ScenarioResult r = walk("banio");
        EXPECT_TRUE(r.ok) << "facing " << yaw << ": " << r.message;
        EXPECT_NEAR(player().transform().eulerAngles().y, yaw, 0.01f) << "walking never turns the player";
    }
}

TEST_F(HouseWalkTest, AClosedDoorStopsTheWalkWithinABoundedTimeAndSaysWhichDoor) {
    open("escaleras");
    runFor(1.5f);
    float seconds = 0;
    const ScenarioResult r = walk("salon", &seconds);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("the door 'dormitorio' is closed"), std::string::npos) << r.message;
    EXPECT_LT(seconds, 10.0f);
    EXPECT_EQ(roomOfPlayer()->name, "dormitorio");
    frames(1);  // the finger lifts in the next frame's input pass
    EXPECT_FALSE(engine.scene()->findComponent<Joystick>()->Pressed);
}

TEST_F(HouseWalkTest, ACoveredStickFailsTheWalkAtOnceInsteadOfWaitingOut) {
    object("bloqueo_movimiento").setActive(true);
    float seconds = 0;
    const ScenarioResult r = walk("cama", &seconds);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("does not take the finger"), std::string::npos) << r.message;
    EXPECT_LT(seconds, 0.2f);
}

TEST_F(HouseWalkTest, ADoorTargetIsReachedWhenThePlayerStandsInItsVolume) {
    ASSERT_TRUE(walk("puerta_dormitorio").ok);
    EXPECT_EQ(roomOfPlayer()->name, "dormitorio");
}

// Pushes the player from one side of each doorway straight toward the other, through the controller.
TEST_F(HouseWalkTest, EveryDoorBlocksItsDoorwayWhileClosedAndLetsThePlayerThroughOnceOpen) {
    const HouseLayout& layout = HouseLayout::standard();
    auto* cc = player().getComponent<CharacterController>();
    auto crosses = [&](const house::Doorway& d) {
        const house::Room& a = *layout.room(d.roomA);
        const glm::vec2 in = house::Room::inward(a.sideOf(d.at));
        const glm::vec2 start = d.at + in * 0.6f;
        player().transform().setPosition({start.x, house::levelY(d.floor) + 0.01f, start.y});
        for (int i = 0; i < 60; ++i) cc->move(glm::vec3(-in.x, 0.0f, -in.y) * 0.03f);
        const glm::vec3 p = player().transform().position();
        return glm::dot(glm::vec2(p.x, p.z) - d.at, in) < -0.3f;  // well past the wall line
    };
    for (const auto& d : layout.doorways) {
        if (d.door.empty()) continue;
        EXPECT_FALSE(crosses(d)) << d.door << " lets the player through while closed";
    }
    openAll();
    for (const auto& d : layout.doorways) {
        if (d.door.empty()) continue;
        EXPECT_TRUE(crosses(d)) << d.door << " still blocks once open";
    }
}

TEST_F(HouseWalkTest, StairsCarryThePlayerBetweenFloorsWithGravity) {
    openAll();
    struct Leg {
        const char* to;
        float floorY;
    };
    const Leg legs[] = {{"desvan", 6.0f}, {"sotano", -3.0f}, {"pasillo_arriba", 3.0f}, {"entrada", 0.0f}};
    for (const Leg& leg : legs) {
        ASSERT_TRUE(walk(leg.to).ok) << leg.to;
        runFor(0.5f);  // stand still: gravity keeps the feet on the floor
        EXPECT_NEAR(player().transform().position().y, leg.floorY, 0.02f) << leg.to;
        EXPECT_TRUE(player().getComponent<CharacterController>()->isGrounded()) << leg.to;
    }
}

// Long frames with the doors shut: walking in any of the eight key directions never carries the
// player out of the bedroom, through a wall or below the floor.
TEST_F(HouseWalkTest, NoFrameTimeUpToOneSecondCarriesThePlayerThroughAWall) {
    const house::Room* bedroom = roomOfPlayer();
    ASSERT_TRUE(bedroom);
    const glm::vec3 start = player().transform().position();
    const std::vector<std::vector<const char*>> directions = {{"w"},      {"s"},      {"a"},      {"d"},
                                                              {"w", "a"}, {"w", "d"}, {"s", "a"}, {"s", "d"}};
    auto key = [&](const char* name, bool down) {
        InputEvent e;
        e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = name;
        engine.input().push(e);
    };
    for (float dt : {0.2f, 0.5f, 1.0f}) {
        for (const auto& keys : directions) {
            SCOPED_TRACE(std::to_string(dt) + " s frames, keys " + keys[0] +
                         (keys.size() > 1 ? keys[1] : ""));
            player().transform().setPosition(start);
            frames(1);
            for (const char* k : keys) key(k, true);
            frames(20, dt);
            for (const char* k : keys) key(k, false);
            frames(1);
            EXPECT_EQ(roomOfPlayer(), bedroom);
            EXPECT_NEAR(player().transform().position().y, start.y, 0.05f);
        }
    }
}

}  // namespace
}  // namespace nw
