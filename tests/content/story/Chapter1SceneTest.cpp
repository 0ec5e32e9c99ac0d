// Chapter 1 as built: what the player is shown once the last call takes the player and its camera away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Scenes.hpp"
#include "engine/Render.hpp"
#include "story/Variables.hpp"
#include "story/chapter1/Button_telefono.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using Chapter1SceneTest = test::EngineFixture;

// The camera drawn last is the one the screen shows.
const Camera* shownCamera(const Scene& scene) {
    const Camera* top = nullptr;
    for (const Camera* c : scene.cameras())
        if (c->isActiveAndEnabled() && (!top || c->depth >= top->depth)) top = c;
    return top;
}

TEST_F(Chapter1SceneTest, TheLastAnswerShowsTheWomanWhileTheEndingRuns) {
    writeFile("/save.txt", "0#SAVE-VALUE#0");
    engine.registerScene("Scene_2", [](Scene&) {});
    load(buildScene1, "Scene_1");
    runFor(11.5f);
    Scene& s = *engine.scene();
    s.find("Variables")->getComponent<Variables>()->cable = 1;
    GameObject& button = *s.find("Button_telefono");
    button.setActive(true);
    frames(1);
    button.getComponent<Button_telefono>()->AnswerTelephone();
    const glm::vec3 woman = s.find("mujer_pasillo")->transform().position();
    for (float wait : {1.5f, 2.5f}) {  // after the black flash, then just before the final black
        runFor(wait);
        SCOPED_TRACE(wait);
        const Camera* cam = shownCamera(s);
        ASSERT_NE(cam, nullptr);
        const Transform& view = cam->gameObject().transform();
        const glm::vec3 toWoman = woman - view.position();
        EXPECT_LT(std::abs(toWoman.y), 2.0f);   // on her floor
        EXPECT_LT(glm::length(toWoman), 6.0f);  // near enough to make out
        const float off = glm::degrees(std::acos(glm::dot(glm::normalize(toWoman), view.forward())));
        EXPECT_LT(off, cam->fieldOfView * 0.5f);  // and in the picture
    }
}

}  // namespace
}  // namespace nw
