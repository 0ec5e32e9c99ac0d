// What the view's big boxes hide: only what lies wholly behind faces that cover it, never a shape seen
// past a wall's edge, through a doorway, from inside a box, or behind a face the near plane cuts.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/sdl/OcclusionMask.hpp"

namespace nw {
namespace {

glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
}

Aabb around(glm::vec3 centre, glm::vec3 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// The eye at 1 m looking along +z, as the game's cameras do (left-handed), 60 degrees up and down, 16:9.
class OcclusionMaskTest : public ::testing::Test {
protected:
    const glm::vec3 eye{0.0f, 1.0f, 0.0f};
    OcclusionMask mask;

    void view(const std::vector<glm::mat4>& occluders) {
        const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 60.0f);
        mask.begin(proj * glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)), eye);
        for (const glm::mat4& m : occluders) mask.addBox(m);
    }
};

TEST_F(OcclusionMaskTest, AWallHidesOnlyWhatIsWhollyBehindIt) {
    // 4 m wide, floor to 2 m, its near face 2.95 m ahead: its ends and top are in view.
    view({boxAt({0.0f, 1.0f, 3.0f}, {4.0f, 2.0f, 0.1f})});
    struct Case {
        const char* what;
        Aabb box;
        bool hidden;
    } cases[] = {
        {"a chair behind its middle", around({0.0f, 0.5f, 5.0f}, glm::vec3(0.5f)), true},
        {"a box just behind it, touching its far face", {{-0.2f, 0.8f, 3.05f}, {0.2f, 1.2f, 3.3f}}, true},
        {"a box in front of it", around({0.0f, 1.0f, 2.0f}, glm::vec3(0.5f)), false},
        {"a box poking through it", {{-0.2f, 0.8f, 2.5f}, {0.2f, 1.2f, 3.5f}}, false},
        {"a box behind it but past its end", around({5.5f, 1.0f, 6.0f}, glm::vec3(0.5f)), false},
        {"a box behind it across its end", around({4.1f, 1.0f, 6.0f}, glm::vec3(0.6f)), false},
        {"a box far behind it, off to the side but still behind it",
         around({3.0f, 1.0f, 7.0f}, glm::vec3(0.4f)), true},
        {"a lamp behind it, higher than its top", around({0.0f, 2.6f, 4.0f}, glm::vec3(0.3f)), false},
        {"the wall itself", {{-2.0f, 0.0f, 2.95f}, {2.0f, 2.0f, 3.05f}}, false},
        {"a box round the eye", around(eye, glm::vec3(0.5f)), false},
        {"a box behind the eye", around({0.0f, 1.0f, -3.0f}, glm::vec3(0.5f)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mask.hides(c.box), c.hidden);
    }
}

TEST_F(OcclusionMaskTest, ADoorwayLetsTheRoomBeyondBeSeen) {
    // A wall 3 m ahead with a gap a metre wide in its middle, from the floor to 2 m.
    view({boxAt({-2.0f, 1.5f, 3.0f}, {3.0f, 3.0f, 0.1f}), boxAt({2.0f, 1.5f, 3.0f}, {3.0f, 3.0f, 0.1f}),
          boxAt({0.0f, 2.5f, 3.0f}, {1.0f, 1.0f, 0.1f})});
    EXPECT_FALSE(mask.hides(around({0.0f, 1.0f, 6.0f}, glm::vec3(0.3f))));   // straight through the gap
    EXPECT_FALSE(mask.hides(around({-0.9f, 1.0f, 6.0f}, glm::vec3(0.5f))));  // half in view through it
    EXPECT_TRUE(mask.hides(around({-2.5f, 1.0f, 6.0f}, glm::vec3(0.5f))));   // behind the left piece
    EXPECT_TRUE(mask.hides(around({0.0f, 3.5f, 6.0f}, glm::vec3(0.2f))));    // behind the lintel
}

TEST_F(OcclusionMaskTest, FacesTheRendererWouldNotDrawWholeHideNothing) {
    const Aabb beyond = around({0.0f, 1.0f, 8.0f}, glm::vec3(0.5f));
    // The eye inside a box: every face turns away from it and is culled.
    view({boxAt(eye, {4.0f, 4.0f, 4.0f})});
    EXPECT_FALSE(mask.hides(beyond));
    // A wall the near plane cuts: part of it is not drawn, so it is no occluder.
    view({boxAt({0.0f, 1.0f, 0.06f}, {6.0f, 3.0f, 0.1f})});
    EXPECT_FALSE(mask.hides(beyond));
    // A wall past the far plane, and one seen edge on.
    view({boxAt({0.0f, 1.0f, 70.0f}, {60.0f, 60.0f, 0.1f}), boxAt({0.0f, 1.0f, 6.0f}, {0.0f, 3.0f, 6.0f})});
    EXPECT_FALSE(mask.hides(around({0.0f, 1.0f, 80.0f}, glm::vec3(0.5f))));
    EXPECT_FALSE(mask.hides(around({0.5f, 1.0f, 8.0f}, glm::vec3(0.5f))));
}

TEST_F(OcclusionMaskTest, ATurnedWallHidesWhatIsBehindItToo) {
    // The same wall turned 30 degrees about the vertical: its faces are no longer square to the view.
    const glm::mat4 turned = glm::scale(
        glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, 4.0f}), glm::radians(30.0f), {0, 1, 0}),
        {8.0f, 3.0f, 0.1f});
    view({turned});
    EXPECT_TRUE(mask.hides(around({0.0f, 1.0f, 7.0f}, glm::vec3(0.5f))));
    EXPECT_FALSE(mask.hides(around({0.0f, 1.0f, 2.5f}, glm::vec3(0.5f))));
}

}  // namespace
}  // namespace nw
