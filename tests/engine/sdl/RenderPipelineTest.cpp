// The window renderer's arithmetic that needs no GPU: the size the 3D view is drawn at for a render
// scale, the scale a screen gets when the player chose none, where the flashlight's shadow map puts a
// point of the world, and when that map must be redrawn.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <vector>

#include "engine/DeviceSettings.hpp"
#include "engine/sdl/ShadowMap.hpp"
#include "engine/sdl/ViewTarget.hpp"

namespace nw {
namespace {

TEST(RenderPipelineTest, TheViewIsDrawnAtTheScaleOfTheScreenHeldBetweenHalfAndFull) {
    struct Case {
        glm::ivec2 screen;
        float scale;
        glm::ivec2 view;
    } cases[] = {
        {{1280, 720}, 1.0f, {1280, 720}},
        {{1280, 720}, 0.75f, {960, 540}},
        {{1280, 720}, 0.5f, {640, 360}},
        {{2400, 1080}, 0.65f, {1560, 702}},
        {{720, 1280}, 0.75f, {540, 960}},
        {{1280, 720}, 0.1f, {640, 360}},   // below the least: half
        {{1280, 720}, 3.0f, {1280, 720}},  // above the most: the screen itself, never larger
        {{1280, 720}, std::numeric_limits<float>::quiet_NaN(), {1280, 720}},
        {{1, 1}, 0.5f, {1, 1}},  // a minimised window still has a picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " at " +
                     std::to_string(c.scale));
        EXPECT_EQ(ViewTarget::sizeFor(c.screen, c.scale), c.view);
    }
}

TEST(RenderPipelineTest, UnchosenTheViewKeepsNearTheLandscapeWindowsPixelsWhateverTheScreen) {
    struct Case {
        glm::ivec2 screen;
        float scale;
    } cases[] = {
        {{1280, 720}, 1.0f},   // the desktop window: full resolution
        {{720, 1280}, 1.0f},   // the same pixels upright
        {{640, 360}, 1.0f},    // smaller screens are never drawn above their size
        {{2400, 1080}, 0.6f},  // a phone: 1440x648
        {{1080, 2400}, 0.6f}, {{1920, 1080}, 0.65f},
        {{2560, 1440}, 0.5f}, {{3840, 2160}, 0.5f},  // never below half
        {{0, 0}, 1.0f},                              // a window not yet sized
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        EXPECT_FLOAT_EQ(DeviceSettings::automaticRenderScale(c.screen.x, c.screen.y), c.scale);
        DeviceSettings unchosen;
        EXPECT_FLOAT_EQ(unchosen.renderScaleFor(c.screen.x, c.screen.y), c.scale);
        DeviceSettings chosen;
        chosen.renderScale = 0.85f;  // the player's own choice wins on every screen
        EXPECT_FLOAT_EQ(chosen.renderScaleFor(c.screen.x, c.screen.y), 0.85f);
    }
}

TEST(RenderPipelineTest, TheShadowMapHoldsTheBeamAndOrdersDepthsAwayFromTheLight) {
    const glm::vec3 light{1.0f, 1.5f, 2.0f};
    const glm::vec3 along = glm::normalize(glm::vec3{0.3f, -0.2f, 1.0f});
    const float cosHalf = std::cos(glm::radians(20.0f)), range = 12.0f;
    const glm::mat4 toMap = ShadowMap::textureMatrix(ShadowMap::viewProjection(light, along, cosHalf, range));
    const auto mapped = [&](glm::vec3 p) {
        const glm::vec4 m = toMap * glm::vec4(p, 1.0f);
        return glm::vec3(m) / m.w;
    };
    // Along the beam: the middle of the map, further points deeper.
    const glm::vec3 near = mapped(light + along * 1.0f), far = mapped(light + along * 6.0f);
    EXPECT_NEAR(near.x, 0.5f, 1e-4f);
    EXPECT_NEAR(near.y, 0.5f, 1e-4f);
    EXPECT_GT(far.z, near.z);
    EXPECT_GT(near.z, 0.0f);
    EXPECT_LT(far.z, 1.0f);
    // The cone's own edge, in any direction round the beam, falls inside the map.
    const glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0, 1, 0)));
    const glm::vec3 up = glm::cross(side, along);
    for (float turn = 0.0f; turn < 6.28f; turn += 0.785f) {
        const glm::vec3 ring = std::cos(turn) * side + std::sin(turn) * up;
        const glm::vec3 edge = light + 4.0f * (along * cosHalf + ring * std::sqrt(1.0f - cosHalf * cosHalf));
        const glm::vec3 m = mapped(edge);
        SCOPED_TRACE(turn);
        EXPECT_GT(m.x, 0.0f);
        EXPECT_LT(m.x, 1.0f);
        EXPECT_GT(m.y, 0.0f);
        EXPECT_LT(m.y, 1.0f);
    }
    // Behind the light the map has nothing to say: the shader sees a negative w and leaves it lit.
    EXPECT_LT((toMap * glm::vec4(light - along * 2.0f, 1.0f)).w, 0.0f);
}

TEST(RenderPipelineTest, TheShadowMapIsRedrawnExactlyWhenTheLightOrACasterChanged) {
    const glm::mat4 light =
        ShadowMap::viewProjection({0, 1.5f, 0}, {0, 0, 1}, std::cos(glm::radians(20.0f)), 10);
    const glm::mat4 turned = ShadowMap::viewProjection({0, 1.5f, 0}, glm::normalize(glm::vec3{0.01f, 0, 1}),
                                                       std::cos(glm::radians(20.0f)), 10);
    const std::vector<ShadowMap::Caster> casters = {
        {glm::translate(glm::mat4(1.0f), {0, 0, 3}), MeshRenderer::Shape::Box},
        {glm::translate(glm::mat4(1.0f), {1, 0, 5}), MeshRenderer::Shape::Sphere},
    };
    std::vector<ShadowMap::Caster> moved = casters, reshaped = casters;
    moved[1].model = glm::translate(moved[1].model, {0, 0.001f, 0});
    reshaped[0].shape = MeshRenderer::Shape::Cylinder;
    const std::vector<ShadowMap::Caster> fewer(casters.begin(), casters.begin() + 1), none;

    ShadowMap map;  // no GL object is made until create()
    struct Step {
        const char* what;
        const glm::mat4& light;
        const std::vector<ShadowMap::Caster>& casters;
        bool redraw;
    } steps[] = {
        {"first frame", light, casters, true},
        {"standing still", light, casters, false},
        {"still again", light, casters, false},
        {"a caster moved", light, moved, true},
        {"it stays there", light, moved, false},
        {"it moved back", light, casters, true},
        {"the light turned", turned, casters, true},
        {"a caster changed shape", turned, reshaped, true},
        {"a caster left the beam", turned, fewer, true},
        {"the beam is empty", turned, none, true},
        {"still empty", turned, none, false},
        {"the casters are back", turned, casters, true},
    };
    for (const Step& s : steps) EXPECT_EQ(map.redrawFor(s.light, s.casters), s.redraw) << s.what;
}

}  // namespace
}  // namespace nw
