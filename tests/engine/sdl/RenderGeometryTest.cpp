// The renderer's geometry without a GPU: shapes wind outwards (the back-face cull relies on it) and the
// view looks along +z with +x to the right and +y up, as the game's transforms do.
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/sdl/MeshLibrary.hpp"
#include "engine/sdl/WorldPass.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

TEST(RenderGeometryTest, EveryShapeWindsCounterClockwiseSeenFromOutside) {
    using Build = void (*)(std::vector<MeshLibrary::Vertex>&, std::vector<GLushort>&);
    const std::pair<const char*, Build> shapes[] = {
        {"box", [](auto& v, auto& i) { MeshLibrary::box(v, i); }},
        {"cylinder", [](auto& v, auto& i) { MeshLibrary::cylinder(v, i, 24); }},
        {"sphere", [](auto& v, auto& i) { MeshLibrary::sphere(v, i, 12, 24); }},
        {"cone", [](auto& v, auto& i) { MeshLibrary::cone(v, i, 24); }},
    };
    for (const auto& [name, build] : shapes) {
        SCOPED_TRACE(name);
        std::vector<MeshLibrary::Vertex> v;
        std::vector<GLushort> idx;
        build(v, idx);
        MeshLibrary::orient(v, idx);
        ASSERT_EQ(idx.size() % 3, 0u);
        int inward = 0, degenerate = 0;
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            const glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
            const glm::vec3 winding = glm::cross(b - a, c - a);
            if (glm::length(winding) < 1e-7f) {
                ++degenerate;  // a sphere's poles
                continue;
            }
            if (glm::dot(winding, (a + b + c) / 3.0f) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_LT(degenerate * 3, static_cast<int>(idx.size()) / 10);
        for (const auto& vertex : v) {
            EXPECT_LE(glm::length(vertex.position), 0.87f);  // inside the unit box's corner
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
        }
    }
}

class ViewTest : public test::EngineFixture {};

TEST_F(ViewTest, TheCameraLooksAlongItsForwardWithRightAndUpOnScreen) {
    Camera* camera = nullptr;
    load([&](Scene& s) { camera = &s.createObject("cam").addComponent<Camera>(); });
    struct Case {
        float yaw;
        glm::vec3 point;
        float expectX, expectY;  // the sign of the point's position on screen
    };
    const Case cases[] = {
        {0, {0, 0, 5}, 0, 0},  {0, {1, 0, 5}, 1, 0},   {0, {0, 1, 5}, 0, 1},
        {90, {5, 0, 0}, 0, 0}, {90, {5, 0, -1}, 1, 0}, {180, {-1, 0, -5}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        camera->transform().setEulerAngles({0, c.yaw, 0});
        const glm::vec4 clip = WorldPass::viewProjection(*camera, 16.0f / 9.0f) * glm::vec4(c.point, 1.0f);
        ASSERT_GT(clip.w, 0.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        EXPECT_EQ(ndc.x > 1e-4f ? 1.0f : 0.0f, c.expectX);
        EXPECT_EQ(ndc.y > 1e-4f ? 1.0f : 0.0f, c.expectY);
        EXPECT_LT(std::abs(ndc.x), 1.0f);
    }
    // Behind the camera is not drawn.
    camera->transform().setEulerAngles({0, 0, 0});
    EXPECT_LT((WorldPass::viewProjection(*camera, 1.0f) * glm::vec4(0, 0, -5, 1)).w, 0.0f);
}

}  // namespace
}  // namespace nw
