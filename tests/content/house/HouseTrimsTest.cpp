// What makes the rooms tell apart: each room's surfaces wear their own pictures, neighbours differ,
// windows sit only where a wall faces the outside, trims never stand in a doorway or block a walk,
// moonlight falls in its own room, and the main stairwell keeps a light when every room light is off.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/house/House.hpp"
#include "content/house/HouseTrims.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using house::HouseLayout;
using house::kWall;

TEST(HouseLooksTest, RoomsJoinedByADoorwayHaveDifferentWallsAndOutsideWallsHaveWindows) {
    const HouseLayout& layout = HouseLayout::standard();
    for (const auto& d : layout.doorways) {
        SCOPED_TRACE(d.roomA + "/" + d.roomB);
        EXPECT_FALSE(layout.room(d.roomA)->walls == layout.room(d.roomB)->walls);
    }
    for (const auto& r : layout.rooms) {
        SCOPED_TRACE(r.name);
        int windows = 0;
        for (int side = 0; side < 4; ++side) {
            const house::Span s = house::windowSpan(layout, r, side);
            if (s.to <= s.from) continue;
            ++windows;
            // Beyond the wall at the window's middle lies no room under a roof.
            const float c = (s.from + s.to) * 0.5f;
            const glm::vec2 out = side < 2 ? glm::vec2(side == 0 ? r.min.x - 0.3f : r.max.x + 0.3f, c)
                                           : glm::vec2(c, side == 2 ? r.min.y - 0.3f : r.max.y + 0.3f);
            const house::Room* beyond = layout.roomAt({out.x, r.baseY() + house::kWindowSill, out.y});
            EXPECT_TRUE(!beyond || !beyond->roofed) << "side " << side << " looks into " << beyond->name;
            for (const house::WallGap& g : layout.gapsAlong(r, side))
                EXPECT_TRUE(s.to <= g.from || s.from >= g.to) << "side " << side << " over a doorway";
        }
        // Every room above ground has an outside wall in this house, and so a window.
        if (r.floor >= 0 && r.roofed)
            EXPECT_GE(windows, 1);
        else
            EXPECT_EQ(windows, 0);
    }
}

class HouseTrimsTest : public test::EngineFixture {
protected:
    House house;
    HouseTrimsTest() {
        load([&](Scene& s) { house = buildHouse(s); });
    }
    GameObject& trims() {
        GameObject* t = engine.scene()->find("acabados");
        EXPECT_TRUE(t);
        return *t;
    }
};

TEST_F(HouseTrimsTest, EveryRoomsWallsFloorAndCeilingWearTheirOwnPictures) {
    for (const auto& r : house.layout->rooms) {
        SCOPED_TRACE(r.name);
        GameObject* shell = engine.scene()->find("estructura_" + r.name);
        ASSERT_TRUE(shell);
        int walls = 0;
        for (GameObject* part : shell->children()) {
            const MeshRenderer* mesh = part->getComponent<MeshRenderer>();
            ASSERT_TRUE(mesh && mesh->texture) << part->name();
            const auto& look = part->name() == "suelo"   ? r.floorLook
                               : part->name() == "techo" ? r.ceiling
                                                         : r.walls;
            EXPECT_EQ(mesh->texture, media::surface(look)) << part->name();
            walls += part->name() == "muro";
        }
        EXPECT_GE(walls, 4);
    }
}

// A trim is a drawn box with no collider, outside every doorway's passage.
TEST_F(HouseTrimsTest, NoTrimHasAColliderOrStandsInADoorway) {
    EXPECT_EQ(trims().getComponentInChildren<BoxCollider>(), nullptr);
    std::vector<Aabb> passages;
    for (const auto& d : house.layout->doorways) {
        const bool alongZ = house.layout->room(d.roomA)->sideOf(d.at) < 2;
        const float through = 2.0f * kWall + 0.6f, along = d.width - 0.02f;
        const glm::vec3 half = alongZ ? glm::vec3(through, house::kDoorHeight - 0.02f, along) * 0.5f
                                      : glm::vec3(along, house::kDoorHeight - 0.02f, through) * 0.5f;
        const glm::vec3 c{d.at.x, house::levelY(d.floor) + house::kDoorHeight * 0.5f, d.at.y};
        passages.push_back({c - half, c + half});
    }
    int checked = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (const MeshRenderer* m = o.getComponent<MeshRenderer>()) {
            const glm::vec3 c = o.transform().position() + m->offset;
            const Aabb box{c - m->size * 0.5f, c + m->size * 0.5f};
            for (const Aabb& p : passages)
                EXPECT_FALSE(box.overlaps(p)) << o.name() << " at " << c.x << "," << c.y << "," << c.z;
            ++checked;
        }
        for (GameObject* child : o.children()) visit(*child);
    };
    visit(trims());
    EXPECT_GT(checked, 0);
}

// Each window throws a pale patch of moonlight on its own room's floor, and only there.
TEST_F(HouseTrimsTest, MoonlightFallsInsideItsRoomAndTheStairwellKeepsALightInTheDark) {
    std::map<std::string, int> patches;
    for (GameObject* o : trims().children()) {
        if (o->name().rfind("luz_luna_", 0) != 0) continue;
        const std::string room = o->name().substr(9);
        SCOPED_TRACE(room);
        const MeshRenderer* m = o->getComponent<MeshRenderer>();
        ASSERT_TRUE(m);
        EXPECT_LT(m->color.a, 0.5f);  // a tint over the floor, not a board on it
        const glm::vec3 c = o->transform().position();
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                const glm::vec3 corner = c + m->size * glm::vec3(dx, 0.0f, dz);
                const house::Room* at = house.layout->roomAt(corner);
                ASSERT_TRUE(at) << corner.x << "," << corner.z;
                EXPECT_EQ(at->name, room);
            }
        EXPECT_NEAR(c.y, house.layout->room(room)->baseY(), 0.02f);
        ++patches[room];
    }
    for (const auto& r : house.layout->rooms) {
        int windows = 0;
        for (int side = 0; side < 4; ++side) {
            const house::Span w = house::windowSpan(*house.layout, r, side);
            windows += w.to > w.from;
        }
        EXPECT_EQ(patches[r.name], windows) << r.name;
    }
    for (auto& [room, light] : house.lights) light->setActive(false);
    const house::Room& well = *house.layout->room("escaleras");
    const glm::vec3 middle{well.center().x, well.baseY() + house::kStoreyHeight, well.center().y};
    bool lit = false;
    for (const auto& o : engine.scene()->objects())
        if (const Light* l = o->getComponent<Light>();
            l && o->activeInHierarchy() && l->type == Light::Type::Point)
            lit = lit ||
                  (l->region.contains(middle) && glm::distance(o->transform().position(), middle) < l->range);
    EXPECT_TRUE(lit);
}

}  // namespace
}  // namespace nw
