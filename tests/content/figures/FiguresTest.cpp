// Each figure is built whole and in its place: standing on the floor under its root, no part straying
// from it, the head above the body, the face on the side the figure looks to. A figure placed in a
// parent's space stays there, and the teddy's halves fit together.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/figures/Figures.hpp"
#include "engine/Render.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

void descendants(GameObject& o, std::vector<GameObject*>& out) {
    for (GameObject* c : o.children()) {
        out.push_back(c);
        descendants(*c, out);
    }
}

bool isBelow(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The world box around a shape: the corners of its unit box, through its transform.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};
};
Bounds boundsOf(const GameObject& o, const MeshRenderer& m) {
    Bounds b;
    const glm::mat4& world = o.transform().localToWorld();
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 corner{k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f};
        const glm::vec3 p = glm::vec3(world * glm::vec4(m.offset + corner * m.size, 1.0f));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

class FiguresTest : public test::EngineFixture {
protected:
    // Where every figure is put: under a parent that is itself moved, so the figure must keep to the
    // parent's space.
    static constexpr glm::vec3 kParentAt{3.0f, 1.5f, -2.0f};
    static constexpr glm::vec3 kFeet{0.5f, 0.0f, 1.0f};  // in the parent's space
    static constexpr glm::vec3 kFloor = kParentAt + kFeet;
};

struct Person {
    const char* what;
    std::function<figures::Figure(Scene&, GameObject*, float yaw)> build;
    float rootHeight, height, reach;  // root above the feet; top of the head; parts within this of the root
};

TEST_F(FiguresTest, EachPersonStandsWholeOnTheFloorWithTheHeadOnTopAndTheFaceForward) {
    using figures::AnaPose;
    const auto ana = [](AnaPose pose) {
        return [pose](Scene& s, GameObject* parent, float yaw) {
            return figures::ana(s, "ana", parent, kFeet, yaw, pose);
        };
    };
    const Person people[] = {
        {"seated Ana", ana(AnaPose::Seated), 0.35f, 0.7f, 0.5f},
        {"standing Ana", ana(AnaPose::Standing), 0.65f, 1.3f, 0.45f},
        {"screaming Ana", ana(AnaPose::Screaming), 0.65f, 1.3f, 0.45f},
        {"the woman",
         [](Scene& s, GameObject* parent, float yaw) {
             return figures::woman(s, "mujer", parent, kFeet, yaw);
         },
         figures::kWomanRootHeight, 1.75f, 0.45f},
    };
    for (const Person& p : people)
        for (const float yaw : {0.0f, 90.0f, 215.0f}) {
            SCOPED_TRACE(std::string(p.what) + " facing " + std::to_string(yaw));
            GameObject* root = nullptr;
            GameObject* head = nullptr;
            load([&](Scene& s) {
                GameObject& parent = s.createObject("Casa");
                parent.transform().setPosition(kParentAt);
                const figures::Figure f = p.build(s, &parent, yaw);
                root = &f.root;
                head = &f.head;
            });
            // The root: where the story and the run expect it, with no shape of its own (a collider put
            // on it takes the size it is given).
            EXPECT_NEAR(glm::distance(root->transform().position(), kFloor + glm::vec3(0, p.rootHeight, 0)),
                        0.0f, 1e-4f);
            EXPECT_FALSE(root->getComponent<MeshRenderer>());
            EXPECT_EQ(head->name(), root->name() + "_cabeza");
            ASSERT_TRUE(isBelow(*head, *root));

            std::vector<GameObject*> parts;
            descendants(*root, parts);
            float lowest = std::numeric_limits<float>::max(), highest = -lowest, highestBody = -lowest;
            int shapes = 0, eyes = 0, hair = 0;
            const glm::vec3 headAt = head->transform().position();
            const glm::vec3 facing{std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
            for (GameObject* o : parts) {
                const MeshRenderer* m = o->getComponent<MeshRenderer>();
                if (!m) continue;
                ++shapes;
                EXPECT_TRUE(o->activeSelf()) << o->name();
                const Bounds b = boundsOf(*o, *m);
                lowest = std::min(lowest, b.min.y);
                highest = std::max(highest, b.max.y);
                const glm::vec3 c = o->transform().position() - root->transform().position();
                EXPECT_LT(glm::length(glm::vec2(c.x, c.z)), p.reach) << o->name();
                const bool ofTheHead = o == head || isBelow(*o, *head);
                if (!ofTheHead) highestBody = std::max(highestBody, o->transform().position().y);
                if (startsWith(o->name(), root->name() + "_ojo_")) {
                    ++eyes;
                    EXPECT_GT(glm::dot(o->transform().position() - headAt, facing), 0.05f) << o->name();
                }
                if (startsWith(o->name(), root->name() + "_pelo")) ++hair;
            }
            EXPECT_NEAR(lowest, kFloor.y, 0.03f);  // neither floating nor sunk into the floor
            EXPECT_NEAR(highest, kFloor.y + p.height, 0.12f);
            EXPECT_GT(headAt.y, highestBody);
            EXPECT_EQ(eyes, 2);
            EXPECT_GE(hair, 3);
            EXPECT_GE(shapes, 15);  // a figure, not a post with a ball
            EXPECT_LE(shapes, 60);  // and cheap enough to draw several at 60 frames a second
        }
}

TEST_F(FiguresTest, TheTeddysHalvesSitOnTheFloorAndTheWholeOneKeepsItsHeadOnTop) {
    for (const float scale : {1.0f, 1.3f}) {
        SCOPED_TRACE(scale);
        GameObject *body = nullptr, *head = nullptr, *whole = nullptr;
        load([&](Scene& s) {
            GameObject& parent = s.createObject("Casa");
            parent.transform().setPosition(kParentAt);
            body = &figures::teddyBody(s, "osito_cuerpo", &parent, kFeet + glm::vec3(0, 0.12f * scale, 0),
                                       40.0f, scale);
            head = &figures::teddyHead(s, "osito_cabeza", &parent, kFeet + glm::vec3(0, 0.33f * scale, 0),
                                       40.0f, scale);
            whole = &figures::teddy(s, "osito", &parent, kFeet + glm::vec3(2.0f, 0.12f * scale, 0), -30.0f,
                                    scale);
        });
        const auto extent = [](GameObject& o) {
            std::vector<GameObject*> parts;
            descendants(o, parts);
            Bounds all;
            for (GameObject* p : parts)
                if (const MeshRenderer* m = p->getComponent<MeshRenderer>()) {
                    const Bounds b = boundsOf(*p, *m);
                    all.min = glm::min(all.min, b.min);
                    all.max = glm::max(all.max, b.max);
                }
            return all;
        };
        const Bounds b = extent(*body), h = extent(*head);
        EXPECT_NEAR(b.min.y, kFloor.y, 0.03f);
        // The head rests on the body: above it, overlapping its top a little, not floating.
        EXPECT_GT(h.min.y, b.min.y + 0.15f * scale);
        EXPECT_LT(h.min.y, b.max.y);
        EXPECT_GT(h.max.y, b.max.y);
        EXPECT_LT(glm::distance(glm::vec2(h.min.x + h.max.x, h.min.z + h.max.z) * 0.5f,
                                glm::vec2(b.min.x + b.max.x, b.min.z + b.max.z) * 0.5f),
                  0.06f * scale);
        GameObject* wholeHead = nullptr;
        std::vector<GameObject*> parts;
        descendants(*whole, parts);
        for (GameObject* p : parts)
            if (p->name() == "osito_cabeza") wholeHead = p;
        ASSERT_TRUE(wholeHead);
        EXPECT_NEAR(wholeHead->transform().position().y - whole->transform().position().y, 0.21f * scale,
                    1e-4f);
        EXPECT_NEAR(extent(*whole).min.y, kFloor.y, 0.03f);
    }
}

TEST(FigureFacingTest, AFigureTurnedTowardAPointLooksAtIt) {
    const glm::vec3 from{1.0f, 0.0f, 1.0f};
    for (const glm::vec3 to :
         {glm::vec3(1, 0, 5), glm::vec3(4, 0, 1), glm::vec3(-2, 0, -3), glm::vec3(0, 0, 0)}) {
        const float yaw = glm::radians(figures::yawToward(from, to));
        const glm::vec3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
        EXPECT_NEAR(glm::dot(facing, glm::normalize(to - from)), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace nw
