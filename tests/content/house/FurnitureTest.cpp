// The furniture as the player meets it: solid pieces the character controller stops at, standing in
// their rooms clear of the doorways and the room centres, with the walkways routed round them and
// the story's things lying on their tops.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/house/Furniture.hpp"
#include "content/house/House.hpp"
#include "content/house/HouseTrims.hpp"
#include "content/house/HouseWalkDriver.hpp"
#include "content/house/PlayerRig.hpp"
#include "content/house/Walkways.hpp"
#include "engine/headless/ScenarioRunner.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using house::HouseLayout;

constexpr float kPlayerRadius = 0.3f;

glm::vec2 xz(glm::vec3 p) {
    return {p.x, p.z};
}

// The footprint of a box, grown by `by` on every side.
struct Rect {
    glm::vec2 min, max;
    bool contains(glm::vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y;
    }
};
Rect footprint(const Aabb& b, float by = 0.0f) {
    return {xz(b.min) - by, xz(b.max) + by};
}

bool segmentCrosses(glm::vec2 a, glm::vec2 b, const Rect& r) {
    for (int i = 0; i <= 100; ++i)
        if (r.contains(glm::mix(a, b, float(i) / 100.0f))) return true;
    return false;
}

class FurnitureTest : public test::EngineFixture {
protected:
    House house;
    PlayerRig rig;
    FurnitureTest() {
        load([&](Scene& s) {
            house = buildHouse(s);
            rig = buildPlayerRig(s, house.spot("dormitorio").transform().position(), 90.0f);
        });
        frames(2);
    }
    const HouseLayout& layout() const { return *house.layout; }
    Aabb solidOf(const std::string& piece) { return house.prop(piece).getComponent<BoxCollider>()->bounds(); }
};

// Pushed from the room's side straight at the middle of the piece, through the real controller.
TEST_F(FurnitureTest, ThePlayerCannotWalkThroughTheBedATableOrTheBathtub) {
    auto* body = rig.player->getComponent<CharacterController>();
    ASSERT_TRUE(body);
    const char* pieces[] = {"cama",   "mesa_comedor", "mesa_comer", "mesita_telefono",
                            "banera", "mesa_cocina",  "escritorio"};
    for (const char* name : pieces) {
        SCOPED_TRACE(name);
        const Aabb box = solidOf(name);
        const house::Room& room = *layout().roomAt({box.center().x, box.min.y + 0.05f, box.center().z});
        const glm::vec2 toPiece = xz(box.center()) - xz(house.spot(room.name).transform().position());
        const glm::vec2 dir = std::abs(toPiece.x) > std::abs(toPiece.y) ? glm::vec2(glm::sign(toPiece.x), 0)
                                                                        : glm::vec2(0, glm::sign(toPiece.y));
        const glm::vec2 half = (xz(box.max) - xz(box.min)) * 0.5f;
        const float nearSide = glm::dot(xz(box.center()), dir) - glm::dot(half, glm::abs(dir));
        const glm::vec2 start = xz(box.center()) - dir * (glm::dot(half, glm::abs(dir)) + 0.6f);
        rig.player->transform().setPosition({start.x, room.baseY() + 0.01f, start.y});
        for (int i = 0; i < 150; ++i) body->move(glm::vec3(dir.x, 0.0f, dir.y) * 0.03f);
        const glm::vec3 p = rig.player->transform().position();
        // Against the near side, never on it, in it or beyond it.
        EXPECT_LE(glm::dot(xz(p), dir), nearSide - kPlayerRadius + 0.02f);
        EXPECT_GT(glm::dot(xz(p), dir), nearSide - kPlayerRadius - 0.1f) << "the push stopped short";
        EXPECT_LT(p.y, room.baseY() + 0.05f) << "climbed onto it";
    }
}

// Every piece stands on its room's floor inside its walls, and keeps out of each doorway's way (the
// two steps either side of it and the arc of the leaf) and of the room's centre, where walks cross.
TEST_F(FurnitureTest, EveryPieceStandsInItsRoomClearOfTheDoorwaysAndTheRoomCentre) {
    ASSERT_GT(house.furniture.size(), 20u);
    for (const Ref<BoxCollider>& solid : house.furniture) {
        ASSERT_TRUE(solid);
        SCOPED_TRACE(solid->gameObject().name());
        EXPECT_FALSE(solid->isTrigger);
        const Aabb b = solid->bounds();
        const house::Room* room = layout().roomAt({b.center().x, b.min.y + 0.05f, b.center().z});
        ASSERT_TRUE(room);
        EXPECT_NEAR(b.min.y, room->baseY(), 1e-3f);
        const Rect inside{room->min + house::kWall - 0.01f, room->max - house::kWall + 0.01f};
        EXPECT_GE(b.min.x, inside.min.x);
        EXPECT_GE(b.min.z, inside.min.y);
        EXPECT_LE(b.max.x, inside.max.x);
        EXPECT_LE(b.max.z, inside.max.y);
        const Rect grown = footprint(b, kPlayerRadius);
        EXPECT_FALSE(grown.contains(xz(house.spot(room->name).transform().position())));
        for (const auto& d : layout().doorways) {
            if (d.floor != room->floor || (d.roomA != room->name && d.roomB != room->name)) continue;
            const glm::vec2 in = house::Room::inward(room->sideOf(d.at));
            const glm::vec2 along{std::abs(in.y), std::abs(in.x)};
            const glm::vec2 a = d.at - along * (d.width * 0.5f + 0.15f);
            const glm::vec2 c = d.at + along * (d.width * 0.5f + 0.15f) + in * (d.width + 0.1f);
            const Rect zone{glm::min(a, c), glm::max(a, c)};
            EXPECT_FALSE(footprint(b).overlaps(zone))
                << "in the way of the doorway at " << d.at.x << "," << d.at.y;
        }
    }
}

// A piece taller than the sill never stands against a window: a wardrobe is not put before the glass.
TEST_F(FurnitureTest, NoPieceTallerThanTheSillStandsInFrontOfAWindow) {
    constexpr float kInFront = 0.8f;  // metres from the wall a piece counts as standing against it
    for (const Ref<BoxCollider>& solid : house.furniture) {
        SCOPED_TRACE(solid->gameObject().name());
        const Aabb b = solid->bounds();
        const house::Room& room = *layout().roomAt({b.center().x, b.min.y + 0.05f, b.center().z});
        if (b.max.y - b.min.y <= house::kWindowSill) continue;
        for (int side = 0; side < 4; ++side) {
            const house::Span w = house::windowSpan(layout(), room, side);
            if (w.to <= w.from) continue;
            const bool alongZ = side < 2;
            const float lo = alongZ ? b.min.z : b.min.x, hi = alongZ ? b.max.z : b.max.x;
            const float gap = side == 0   ? b.min.x - room.min.x
                              : side == 1 ? room.max.x - b.max.x
                              : side == 2 ? b.min.z - room.min.y
                                          : room.max.y - b.max.z;
            EXPECT_FALSE(gap < kInFront && hi > w.from && lo < w.to)
                << "in front of the window on side " << side;
        }
    }
}

// No walkway edge runs through a piece: a walk along it would stick against the furniture.
TEST_F(FurnitureTest, NoWalkwayRunsThroughAPieceOfFurniture) {
    const auto* walkways = engine.scene()->findComponent<house::Walkways>();
    ASSERT_TRUE(walkways);
    const auto& nodes = walkways->nodes();
    int checked = 0;
    for (int a = 0; a < int(nodes.size()); ++a)
        for (const auto& e : walkways->edges()[a]) {
            if (e.to < a || std::abs(nodes[a].at.y - nodes[e.to].at.y) > 0.01f) continue;
            for (const Ref<BoxCollider>& solid : house.furniture) {
                const Aabb b = solid->bounds();
                if (std::abs(b.min.y - nodes[a].at.y) > 0.5f) continue;
                EXPECT_FALSE(segmentCrosses(xz(nodes[a].at), xz(nodes[e.to].at), footprint(b, kPlayerRadius)))
                    << solid->gameObject().name() << " lies across the way from " << nodes[a].room << " ("
                    << nodes[a].at.x << "," << nodes[a].at.z << ") to (" << nodes[e.to].at.x << ","
                    << nodes[e.to].at.z << ")";
                ++checked;
            }
        }
    EXPECT_GT(checked, 0);
}

// A piece standing in the middle of a hallway: the walk from one end goes round it, through the real
// stick and controller, instead of sticking against it.
TEST_F(FurnitureTest, AWalkGoesRoundAPieceStandingInItsWay) {
    HouseWalkDriver driver;
    engine.services().provide<WalkDriver>(&driver);
    const furniture::Piece box{"caja_en_medio", "pasillo",          furniture::Kind::Table,
                               {0.85f, 11.0f},  {0.3f, 0.8f, 0.3f}, furniture::Facing::South,
                               glm::vec3(0.5f)};
    furniture::build(*engine.scene(), house, box);
    engine.scene()->findComponent<house::Walkways>()->build(layout(), house);
    rig.player->transform().setPosition(house.spot("pasillo").transform().position());
    frames(2);
    std::ostringstream out;
    ScenarioRunner runner(engine, 1.0f / 60.0f, out);
    const ScenarioResult r = runner.runText("walk-to volumen_puerta_salita_1\n", "walk");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_GT(rig.player->transform().position().z, 12.5f);
}

// The things the story and the run pick up lie on the tops of their pieces, not in them or above.
TEST_F(FurnitureTest, TheThingsToTakeLieOnTheTopsOfTheirPieces) {
    const std::pair<const char*, const char*> onTop[] = {{"pastilla", "mesilla"},
                                                         {"diario", "mesilla"},
                                                         {"llave_dormitorio", "comoda"},
                                                         {"nota_dormitorio", "escritorio"},
                                                         {"linterna", "escritorio"},
                                                         {"vaso1", "mesa_cocina"},
                                                         {"nota_cocina", "mesa_cocina"},
                                                         {"pastilla_cocina", "mesa_cocina"},
                                                         {"linterna_cocina", "mesa_cocina"},
                                                         {"telefono", "mesita_telefono"},
                                                         {"llave_salon", "aparador"},
                                                         {"llave_1", "mesita_sala"},
                                                         {"llave_2", "mesa_comedor"},
                                                         {"llave_sotano", "banco"},
                                                         {"nota_banio", "lavabo"}};
    for (auto [thing, piece] : onTop) {
        SCOPED_TRACE(std::string(thing) + " on " + piece);
        const Aabb top = solidOf(piece);
        GameObject& t = house.prop(thing);
        const auto* mesh = t.getComponent<MeshRenderer>();
        ASSERT_TRUE(mesh);
        const glm::vec3 at = t.transform().position();
        EXPECT_TRUE(footprint(top).contains(xz(at)));
        EXPECT_NEAR(at.y - mesh->size.y * 0.5f, top.max.y, 0.02f);
    }
}

}  // namespace
}  // namespace nw
