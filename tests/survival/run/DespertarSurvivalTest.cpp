// The run's wake-up: two thoughts at 3 and 6 seconds, the controls at 11.3.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/DespertarSurvival.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Loads a scene with the wake-up component and checks what it does on its own clock: one thought
// at 3 s, another at 6 s, and control to the player at 11.3 s, after which it removes itself. The
// tests only let time pass and read the text, its alpha and the active objects; wake must come
// first, as it sets the references.
class DespertarSurvivalTest : public test::SurvivalFixture {
protected:
    Ref<Text> thought;
    Ref<GameObject> rig, stick, panel;

    // The objects to be handed over start inactive. Without a panel the component gets an empty
    // reference, which it must skip.
    void wake(const char* save, bool withPanel) {
        writeFile("/save.txt", save);
        load([&](Scene& s) {
            auto& vars = object(s, "VariablesSurvival").addComponent<VariablesSurvival>();
            vars.generadorEventos = Ref<GameObject>(object(s, "GeneradorEventos", false));
            rig = Ref<GameObject>(object(s, "player", false));
            stick = Ref<GameObject>(object(s, "joystick", false));
            panel = withPanel ? Ref<GameObject>(object(s, "panel", false)) : Ref<GameObject>();
            thought = label(s, "thought");
            auto& d = object(s, "DespertarSurvival").addComponent<DespertarSurvival>();
            d.variables = Ref<VariablesSurvival>(vars);
            d.player = rig;
            d.joystick = stick;
            d.panel = panel;
            d.text = thought;
        });
    }
};

TEST_F(DespertarSurvivalTest, ThoughtsFadeInAtThreeAndSixSecondsThenThePlayerTakesOver) {
    wake("0#SAVE-VALUE#0", true);
    runFor(2.95f);
    EXPECT_EQ(thought->text, "scene text");
    runFor(0.1f);
    EXPECT_EQ(thought->text, "Not again...");
    EXPECT_LT(thought->color.a, 0.2f);
    runFor(1.6f);
    EXPECT_GE(thought->color.a, 1.0f);
    runFor(1.5f);
    EXPECT_EQ(thought->text, "I have to get out of here.");
    EXPECT_LT(thought->color.a, 0.2f);  // the second thought fades in anew
    // 6.15 s have passed, so this ends at 11.2 s and the next wait at 11.4 s, either side of 11.3
    // s.
    runFor(5.05f);
    EXPECT_FALSE(rig->activeSelf());
    runFor(0.2f);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_TRUE(stick->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    // The text is destroyed at the end, which empties the reference.
    EXPECT_FALSE(thought);
    EXPECT_EQ(engine.scene()->find("DespertarSurvival"), nullptr);
}

TEST_F(DespertarSurvivalTest, SpanishThoughtsAndAnUnknownLanguageStillFade) {
    wake("1#SAVE-VALUE#0", false);
    runFor(6.1f);
    EXPECT_EQ(thought->text, "Tengo que salir de aquí.");
    wake("4#SAVE-VALUE#0", false);
    runFor(3.1f);
    EXPECT_EQ(thought->text, "scene text");
    EXPECT_GT(thought->color.a, 0.0f);
    EXPECT_LT(thought->color.a, 0.2f);
    runFor(8.3f);
    EXPECT_TRUE(rig->activeSelf());  // a missing panel is skipped
}

}  // namespace
}  // namespace nw
