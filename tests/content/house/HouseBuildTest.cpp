// What a scene builder gets from the house: every door with its parts, every room with its spot and
// light, the props under the names the chapters use, and a floor plan whose doorways really join rooms.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using house::HouseLayout;

TEST(HouseLayoutTest, EveryDoorwayLiesOnTheEdgeBothItsRoomsShareAtAFloorBothReach) {
    const HouseLayout& layout = HouseLayout::standard();
    for (const auto& d : layout.doorways) {
        SCOPED_TRACE(d.door.empty() ? d.roomA + "/" + d.roomB : d.door);
        const house::Room* a = layout.room(d.roomA);
        const house::Room* b = layout.room(d.roomB);
        ASSERT_TRUE(a && b);
        EXPECT_GE(a->sideOf(d.at), 0);
        EXPECT_GE(b->sideOf(d.at), 0);
        for (const house::Room* r : {a, b}) {
            EXPECT_GE(d.floor, r->floor);
            EXPECT_LT(d.floor, r->floor + r->storeys);
        }
    }
}

class HouseBuildTest : public test::EngineFixture {
protected:
    House house;
    HouseBuildTest() {
        load([&](Scene& s) { house = buildHouse(s); });
    }
};

TEST_F(HouseBuildTest, EveryDoorHasItsHingeColliderVolumeAnimatorAndSounds) {
    const char* names[] = {"principal",         "sala",       "cocina",  "salita_1",  "salita_2",
                           "salita_3",          "salon",      "comedor", "escaleras", "sotano",
                           "sotano_abandonado", "dormitorio", "banio",   "trastero",  "desvan"};
    EXPECT_EQ(house.doors.size(), std::size(names));
    for (const char* n : names) {
        SCOPED_TRACE(n);
        HouseDoor& d = house.door(n);
        ASSERT_TRUE(d.door);
        EXPECT_EQ(d.door->name(), std::string("puerta_") + n);
        EXPECT_EQ(d.door->getComponent<Animator>(), d.animator.get());
        // The door's first box is the solid one: that is the box a story step disables.
        EXPECT_EQ(d.door->getComponent<BoxCollider>(), d.collider.get());
        EXPECT_FALSE(d.collider->isTrigger);
        EXPECT_TRUE(d.volume->isTrigger);
        ASSERT_TRUE(d.trigger && d.trigger->getComponent<BoxCollider>());
        EXPECT_TRUE(d.trigger->getComponent<BoxCollider>()->isTrigger);
        for (const Ref<AudioSource>& s : {d.openSound, d.lockedSound, d.slamSound}) {
            ASSERT_TRUE(s && s->clip);
            EXPECT_GT(s->clip->durationSeconds, 0.0f);
        }
        // The two volumes surround the closed doorway.
        EXPECT_TRUE(d.volume->bounds().overlaps(d.collider->bounds()));
        EXPECT_TRUE(d.trigger->getComponent<BoxCollider>()->bounds().overlaps(d.collider->bounds()));
    }
    EXPECT_THROW(house.door("cellar"), std::out_of_range);
}

TEST_F(HouseBuildTest, EveryRoomHasASpotALitLightAndALightSwitchVolume) {
    for (const auto& r : house.layout->rooms) {
        SCOPED_TRACE(r.name);
        GameObject& spot = house.spot(r.name);
        EXPECT_EQ(spot.name(), r.name);
        EXPECT_EQ(house.layout->roomAt(spot.transform().position()), &r);
        EXPECT_TRUE(house.light(r.name).activeInHierarchy());
        EXPECT_TRUE(house.light(r.name).getComponent<Light>());
        EXPECT_TRUE(house.lightSwitch(r.name).getComponent<BoxCollider>()->isTrigger);
    }
}

// Without shadows, a room light must stop at its own walls: its region holds its room from the floor to
// the ceiling, wall faces and all, and no point where another room's walls, floor or ceiling stand.
TEST_F(HouseBuildTest, EachRoomLightLightsItsOwnRoomAndNoOther) {
    using house::kWall;
    auto cornersOf = [](const house::Room& r) {  // inside its walls, floor to ceiling
        std::vector<glm::vec3> at;
        const float top = r.roofed ? r.topY() - house::kSlab : r.topY();
        for (float y : {r.baseY(), top})
            for (float x : {r.min.x + kWall, r.max.x - kWall})
                for (float z : {r.min.y + kWall, r.max.y - kWall}) at.push_back({x, y, z});
        return at;
    };
    for (const auto& r : house.layout->rooms) {
        SCOPED_TRACE(r.name);
        const Light* light = house.light(r.name).getComponent<Light>();
        ASSERT_TRUE(light);
        const Aabb& region = light->region;
        ASSERT_FALSE(region.empty());
        EXPECT_TRUE(region.contains(house.light(r.name).transform().position()));
        // Its own walls' faces, the floor and the ceiling's underside, and the doorway reveals.
        for (glm::vec3 p : cornersOf(r)) EXPECT_TRUE(region.contains(p)) << p.x << "," << p.y << "," << p.z;
        for (glm::vec3 p : {glm::vec3(r.min.x, r.baseY(), r.min.y), glm::vec3(r.max.x, r.topY(), r.max.y)})
            EXPECT_TRUE(region.contains(p)) << p.x << "," << p.y << "," << p.z;
        for (const auto& other : house.layout->rooms) {
            if (&other == &r) continue;
            for (glm::vec3 p : cornersOf(other))
                EXPECT_FALSE(region.contains(p)) << other.name << " at " << p.x << "," << p.y << "," << p.z;
        }
    }
}

// Every pixel of a shape pays for each light bound to it, so a room's light must not reach into the
// floor, ceiling or walls of the rooms beside, above or below it, not even along a strip under a wall.
TEST_F(HouseBuildTest, NoRoomLightReachesIntoAnotherRoomsFloorCeilingOrWalls) {
    auto depthInside = [](const Aabb& region, const Aabb& box) {  // how far the box goes into it
        const glm::vec3 d = glm::min(region.max, box.max) - glm::max(region.min, box.min);
        return std::min({d.x, d.y, d.z});
    };
    int shells = 0;
    for (const auto& owner : house.layout->rooms) {
        const GameObject* group = nullptr;
        for (const auto& o : engine.scene()->objects())
            if (o->name() == "estructura_" + owner.name) group = o.get();
        ASSERT_TRUE(group) << owner.name;
        for (const GameObject* piece : group->children()) {
            const MeshRenderer* mesh = piece->getComponent<MeshRenderer>();
            if (!mesh) continue;
            ++shells;
            const glm::vec3 at = piece->transform().position();
            const Aabb box{at - mesh->size * 0.5f, at + mesh->size * 0.5f};
            for (const auto& r : house.layout->rooms) {
                const float depth = depthInside(house.light(r.name).getComponent<Light>()->region, box);
                if (&r == &owner)
                    EXPECT_GT(depth, 0.0f) << piece->name() << " of " << owner.name << " outside its light";
                else
                    EXPECT_LT(depth, 1e-3f) << r.name << "'s light reaches into " << piece->name() << " of "
                                            << owner.name << " at " << at.x << "," << at.y << "," << at.z;
            }
        }
    }
    EXPECT_GT(shells, 100);
}

TEST_F(HouseBuildTest, PropsCarryTheirNamesAndTheHiddenOnesStartInactive) {
    const char* shown[] = {"cama",          "diario",         "pastilla",
                           "vaso1",         "cable_suelto",   "cable_sotano_suelto",
                           "telefono",      "reloj",          "llave",
                           "llave_1",       "llave_2",        "llave_dormitorio",
                           "llave_salon",   "llave_trastero", "llave_sotano",
                           "llave_desvan",  "nota",           "nota_dormitorio",
                           "nota_trastero", "nota_banio",     "nota_cocina",
                           "nota_desvan",   "linterna"};
    const char* hidden[] = {"vaso2",
                            "cable_arreglado",
                            "cable_sotano_arreglado",
                            "mujer_banio",
                            "mujer_sotano",
                            "mujer_pasillo",
                            "linterna_trastero",
                            "linterna_banio",
                            "linterna_cocina",
                            "ana_sentada_salon",
                            "ana_levantada_salon",
                            "osito_cabeza_salon",
                            "osito_cuerpo_salon",
                            "ana_levantada_principal",
                            "osito_cayendo",
                            "barrera_sotano"};
    for (const char* n : shown) {
        EXPECT_TRUE(house.prop(n).activeInHierarchy()) << n;
        EXPECT_TRUE(house.prop(n).getComponent<MeshRenderer>()) << n;
    }
    for (const char* n : hidden) EXPECT_FALSE(house.prop(n).activeInHierarchy()) << n;
    // A key is findable in the dark by its own small light.
    EXPECT_TRUE(house.prop("llave_salon").getComponentInChildren<Light>());
    EXPECT_THROW(house.prop("piano"), std::out_of_range);
}

TEST_F(HouseBuildTest, ThePlayerRigStandsOnTheFloorWithItsFlashlightOff) {
    PlayerRig rig;
    load([&](Scene& s) {
        house = buildHouse(s);
        rig = buildPlayerRig(s, house.spot("dormitorio").transform().position());
    });
    runFor(1.0f);
    EXPECT_TRUE(rig.player->compareTag("Player"));
    EXPECT_TRUE(rig.controller->isGrounded());
    EXPECT_NEAR(rig.player->transform().position().y, house::levelY(1), 0.01f);
    EXPECT_FALSE(rig.flashlight->activeInHierarchy());
    EXPECT_EQ(rig.flashlight->getComponent<Light>()->type, Light::Type::Spot);
    EXPECT_TRUE(rig.joystick->activeInHierarchy());
    EXPECT_FALSE(rig.movementBlock->activeInHierarchy());
}

// On the desktop the keyboard walks and a gamepad's right stick looks, besides the on-screen controls.
TEST_F(HouseBuildTest, TheRigWalksByKeyboardAndLooksByAGamepadStick) {
    PlayerRig rig;
    load([&](Scene& s) {
        house = buildHouse(s);
        rig = buildPlayerRig(s, house.spot("dormitorio").transform().position());
    });
    frames(5);
    const glm::vec3 start = rig.player->transform().position();
    const glm::vec3 facing = rig.player->transform().forward();
    InputEvent w;
    w.kind = InputEvent::Kind::KeyDown;
    w.key = "w";
    engine.input().push(w);
    runFor(0.5f);
    const glm::vec3 moved = rig.player->transform().position() - start;
    EXPECT_NEAR(glm::dot(moved, facing), PlayerRig::kMovementSpeed * 0.5f, 0.1f);
    EXPECT_NEAR(rig.player->transform().position().y, start.y, 0.01f);  // still on the floor
    // The movement block stops the keyboard too; switching the stick off stops it for good.
    rig.movementBlock->setActive(true);
    glm::vec3 held = rig.player->transform().position();
    runFor(0.3f);
    EXPECT_NEAR(glm::distance(rig.player->transform().position(), held), 0.0f, 1e-3f);
    rig.movementBlock->setActive(false);
    rig.joystick->setActive(false);
    held = rig.player->transform().position();
    runFor(0.3f);
    EXPECT_NEAR(glm::distance(rig.player->transform().position(), held), 0.0f, 1e-3f);
    w.kind = InputEvent::Kind::KeyUp;
    engine.input().push(w);
    engine.input().setAxis("LookX", 1.0f);
    runFor(0.5f);
    EXPECT_LT(glm::dot(rig.player->transform().forward(), facing), 0.99f);  // the body turned
}

// The knob sits on the stick's centre at rest and after a release, and on the rim while dragged out.
TEST_F(HouseBuildTest, TheRigsKnobRestsOnTheStickCentreAndRidesItsRim) {
    PlayerRig rig;
    load([&](Scene& s) {
        house = buildHouse(s);
        rig = buildPlayerRig(s, house.spot("dormitorio").transform().position());
    });
    frames(2);
    auto* stick = rig.joystick->getComponent<RectTransform>();
    auto* knob = rig.handle->getComponent<RectTransform>();
    const glm::vec2 centre = stick->position();
    EXPECT_NEAR(glm::distance(knob->position(), centre), 0.0f, 0.01f);
    auto touch = [&](InputEvent::Kind k, glm::vec2 p) {
        InputEvent e;
        e.kind = k;
        e.pointerId = 2;
        e.position = p;
        engine.input().push(e);
        frames(1);
    };
    touch(InputEvent::Kind::PointerDown, centre);
    touch(InputEvent::Kind::PointerMove, centre + glm::vec2(500, 0));
    frames(1);
    const float radius = stick->screenRect().width * 0.5f;
    EXPECT_NEAR(knob->position().x, centre.x + radius, 0.5f);
    EXPECT_NEAR(knob->position().y, centre.y, 0.5f);
    touch(InputEvent::Kind::PointerUp, centre + glm::vec2(500, 0));
    EXPECT_NEAR(glm::distance(knob->position(), centre), 0.0f, 0.01f);
}

}  // namespace
}  // namespace nw
