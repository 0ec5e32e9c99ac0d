// Steps are heard while the player walks, by whatever control: not while standing, not while pushing
// against a wall, not while falling, and a single frame without a move does not chop the loop.
#include <gtest/gtest.h>

#include <memory>

#include "control/Footsteps.hpp"
#include "engine/GameObject.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Walks the character at a set velocity every frame, as the stick or the keys would.
class Walker final : public Component {
public:
    Ref<CharacterController> body;
    glm::vec3 velocity{0.0f};
    void update() override { body->simpleMove(velocity); }
};

class FootstepsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        load([this](Scene& s) {
            GameObject& floor = s.createObject("floor");
            floor.addComponent<BoxCollider>().size = {40, 1, 40};
            floor.transform().setLocalPosition({0, -0.5f, 0});
            GameObject& wall = s.createObject("wall");
            wall.addComponent<BoxCollider>().size = {40, 3, 1};
            wall.transform().setLocalPosition({0, 1.5f, 3.0f});
            GameObject& player = s.createObject("Player");
            player.transform().setPosition({0, 0.01f, 0});
            auto& body = player.addComponent<CharacterController>();
            walker = player.addComponent<Walker>();
            walker->body = body;
            auto& src = s.createObject("pasos", &player).addComponent<AudioSource>();
            src.clip = std::make_shared<AudioClip>(AudioClip{"steps", 1.0f, 44100, {}});
            src.loop = true;
            steps = src;
            auto& f = player.addComponent<Footsteps>();
            f.body = body;
            f.steps = src;
            this->player = player;
        });
        runFor(0.3f);  // settle on the floor
    }

    Ref<Walker> walker;
    Ref<AudioSource> steps;
    Ref<GameObject> player;
};

TEST_F(FootstepsTest, WalkingPlaysTheStepsAndStandingStopsThem) {
    EXPECT_FALSE(steps->isPlaying());
    walker->velocity = {1.5f, 0, 0};
    frames(2);
    EXPECT_TRUE(steps->isPlaying());
    walker->velocity = {};
    frames(1);
    EXPECT_TRUE(steps->isPlaying()) << "one still frame is not standing";
    runFor(Footsteps::kStopSeconds + 0.05f);
    EXPECT_FALSE(steps->isPlaying());
}

TEST_F(FootstepsTest, PushingAgainstAWallIsNotWalking) {
    walker->velocity = {0, 0, 3.0f};
    runFor(1.0f);  // reaches the wall at z = 2.5 and stays there
    ASSERT_GT(player->transform().position().z, 2.0f);
    runFor(0.5f);
    EXPECT_FALSE(steps->isPlaying());
}

TEST_F(FootstepsTest, FallingIsNotWalking) {
    player->transform().setPosition({30, 5, 0});  // off the floor's edge, in the air
    walker->velocity = {1.5f, 0, 0};
    runFor(0.3f);
    EXPECT_FALSE(steps->isPlaying());
}

}  // namespace
}  // namespace nw
