// Chapter 1 as built: the diary holds a player who is walking, and the last call shows the woman once
// it has taken the player and its camera away.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Scenes.hpp"
#include "engine/Render.hpp"
#include "story/Variables.hpp"
#include "story/chapter1/Button_OpenDiario.hpp"
#include "story/chapter1/Button_telefono.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class Chapter1SceneTest : public test::EngineFixture {
protected:
    Scene& awake() {
        writeFile("/save.txt", "0#SAVE-VALUE#0");
        engine.registerScene("Scene_2", [](Scene&) {});
        load(buildScene1, "Scene_1");
        runFor(11.5f);  // past the wake-up
        return *engine.scene();
    }
    void finger(InputEvent::Kind kind, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = 1;
        e.position = at;
        engine.input().push(e);
    }
};

// The camera drawn last is the one the screen shows.
const Camera* shownCamera(const Scene& scene) {
    const Camera* top = nullptr;
    for (const Camera* c : scene.cameras())
        if (c->isActiveAndEnabled() && (!top || c->depth >= top->depth)) top = c;
    return top;
}

TEST_F(Chapter1SceneTest, OpeningTheDiaryStopsAPlayerWhoseFingerIsStillOnTheStick) {
    Scene& s = awake();
    GameObject& player = *s.find("Player");
    player.transform().setPosition(s.find("OpenDiario")->transform().position());
    player.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // the length of the room ahead
    frames(3);
    GameObject& open = *s.find("Button_OpenDiario");
    ASSERT_TRUE(open.activeSelf());
    const glm::vec2 stick = s.find("Joystick")->getComponent<RectTransform>()->position();
    const glm::vec3 start = player.transform().position();
    finger(InputEvent::Kind::PointerDown, stick + glm::vec2(0, 30));
    runFor(0.3f);
    const glm::vec3 walking = player.transform().position();
    ASSERT_GT(glm::length(walking - start), 0.3f);
    open.getComponent<Button_OpenDiario>()->OpenDiary();  // tapped with another finger
    runFor(1.0f);
    EXPECT_LT(glm::length(player.transform().position() - walking), 0.01f);
}

TEST_F(Chapter1SceneTest, TheLastAnswerShowsTheWomanWhileTheEndingRuns) {
    Scene& s = awake();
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
