// Which lights the renderer binds for a shape: a light outside its range, or one whose region does not
// take in the shape (a room light seen through a wall) or only touches it, costs the shape nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/sdl/LightReach.hpp"

namespace nw {
namespace {

TEST(LightReachTest, AShapesBoxHoldsItsScaledAndTurnedUnitShape) {
    const glm::mat4 wall =
        glm::scale(glm::translate(glm::mat4(1.0f), {2.0f, 1.5f, 0.05f}), {4.0f, 3.0f, 0.1f});
    const Aabb b = LightReach::boundsOf(wall);
    EXPECT_FLOAT_EQ(b.min.x, 0.0f);
    EXPECT_FLOAT_EQ(b.max.x, 4.0f);
    EXPECT_FLOAT_EQ(b.min.y, 0.0f);
    EXPECT_FLOAT_EQ(b.max.y, 3.0f);
    EXPECT_NEAR(b.min.z, 0.0f, 1e-6f);
    EXPECT_NEAR(b.max.z, 0.1f, 1e-6f);

    // A unit cube turned 45 degrees about y reaches sqrt(1/2) from its centre along x and z.
    const Aabb t = LightReach::boundsOf(glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), {0, 1, 0}));
    EXPECT_NEAR(t.max.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(t.min.z, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(t.max.y, 0.5f, 1e-5f);
}

TEST(LightReachTest, ALightReachesAShapeWithinRangeAndInsideItsRegion) {
    // Two rooms side by side along x, 4 m each; the light hangs in the middle of the first, whose region
    // ends where the room does (a little below its floor's face, at its walls' top).
    const Aabb first{{0.0f, -0.05f, 0.0f}, {4.0f, 2.9f, 4.0f}};
    const glm::vec3 light{2.0f, 2.5f, 2.0f};
    const Aabb unbounded{};
    struct Case {
        const char* what;
        Aabb shape;
        float range;
        Aabb region;
        bool reaches;
    } cases[] = {
        {"its own floor", {{0, -0.1f, 0}, {4, 0, 4}}, 6.0f, first, true},
        {"its own wall on the shared edge", {{3.9f, 0, 0}, {4.0f, 2.9f, 4}}, 6.0f, first, true},
        // Touching the region is not being in it: the shared face is hidden between the two walls.
        {"the neighbour's wall back to back with its own",
         {{4.0f, 0, 0}, {4.1f, 2.9f, 4}},
         6.0f,
         first,
         false},
        {"the neighbour's wall a rounding inside the region",
         {{4.0f - 2e-4f, 0, 0}, {4.1f, 2.9f, 4}},
         6.0f,
         first,
         false},
        {"a shape two millimetres inside the region",
         {{4.0f - 2e-3f, 0, 0}, {4.1f, 1, 1}},
         6.0f,
         first,
         true},
        {"the neighbour's far wall, within range", {{7.9f, 0, 0}, {8.0f, 2.9f, 4}}, 6.0f, first, false},
        {"the neighbour's far wall, unbounded", {{7.9f, 0, 0}, {8.0f, 2.9f, 4}}, 6.0f, unbounded, true},
        {"the room above's floor, on the walls' top", {{0, 2.9f, 0}, {4, 3.0f, 4}}, 6.0f, first, false},
        {"the room above's wall, standing on that floor",
         {{0, 2.9f, 0}, {0.1f, 5.9f, 4}},
         6.0f,
         first,
         false},
        {"a long wall whose middle is far but whose end is near",
         {{-20, 0, 4}, {2, 3, 4.1f}},
         2.5f,
         unbounded,
         true},
        {"a shape beyond the range", {{9, 0, 0}, {10, 1, 1}}, 6.0f, unbounded, false},
        {"a shape just inside the range", {{7.9f, 2.4f, 1.9f}, {9, 2.6f, 2.1f}}, 6.0f, unbounded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LightReach::reaches(light, c.range, c.region, c.shape), c.reaches);
    }
}

TEST(LightReachTest, AFlashlightsConeLeavesOutWhatIsBesideAndBehindIt) {
    // A beam along +z from the origin, 40 degrees across.
    const glm::vec3 apex{0.0f}, along{0.0f, 0.0f, 1.0f};
    const float cosHalf = std::cos(glm::radians(20.0f));
    struct Case {
        const char* what;
        glm::vec3 centre;
        float radius;
        bool lit;
    } cases[] = {
        {"a chair ahead", {0.0f, 0.0f, 3.0f}, 0.5f, true},
        {"a box off the axis but inside the cone", {0.8f, 0.0f, 3.0f}, 0.1f, true},
        {"a small box just beside the cone", {1.5f, 0.0f, 3.0f}, 0.1f, false},
        {"a wide shape beside the cone whose edge reaches into it", {1.5f, 0.0f, 3.0f}, 0.6f, true},
        {"the wall behind the player", {0.0f, 0.0f, -2.0f}, 1.0f, false},
        {"a shape the light is inside of", {0.0f, 0.0f, -0.2f}, 0.5f, true},
        {"a shape at the player's side", {2.0f, 0.0f, 0.0f}, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LightReach::inCone(apex, along, cosHalf, c.centre, c.radius), c.lit);
    }
    // A cone wider than a half turn takes in everything but what is straight behind it.
    EXPECT_TRUE(LightReach::inCone(apex, along, std::cos(glm::radians(170.0f)), {0, 0, -3}, 1.0f));
}

TEST(LightReachTest, AnEmptyRegionTakesInAnyShapeTheCameraCanSee) {
    const Aabb all = LightReach::regionOf(Aabb{});
    EXPECT_TRUE(all.contains({-1000.0f, 0.0f, 1000.0f}));
    EXPECT_TRUE(all.overlaps({{500, 500, 500}, {501, 501, 501}}));
    const Aabb room{{0, 0, 0}, {4, 3, 4}};
    EXPECT_EQ(LightReach::regionOf(room).max, room.max);
    EXPECT_EQ(LightReach::regionOf(room).min, room.min);
}

}  // namespace
}  // namespace nw
