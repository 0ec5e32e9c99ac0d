// The notes as the run scene places them and the hints as the menu places them: a note read in a
// run shows as its hint the next time the menu loads, and while a paper is up nothing else answers.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.hpp"
#include "control/Joystick.hpp"
#include "control/TouchField.hpp"
#include "engine/Ui.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Plays the real run and menu scenes through input events and checks what the player would see and
// what is saved. A case writes the save files first, starts a run with the player standing at a
// chosen trigger, then presses buttons or touches the screen. What was read travels from the run
// to the menu through the notes file, so the tests check that file as well as the texts. Input
// events are followed by at least one frame, because they are queued and take effect only when the
// engine runs.
class NotesAndHintsTest : public test::EngineFixture {
protected:
    NotesAndHintsTest() {
        registerScenes(engine);
        writeFile("/survival.txt", "0#SAVE-VALUE#0");
        writeFile("/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
    }
    Scene& scene() { return *engine.scene(); }
    GameObject& find(const std::string& name) {
        GameObject* o = scene().find(name);
        // Throwing names the missing object and ends the test, where a null pointer would crash
        // it.
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }
    // A run, awake, with the player standing at `where`.
    void runAt(const std::string& where) {
        // A fixed seed gives each run the same random sequence, so a failure can be repeated.
        engine.setRandom(std::make_unique<SeededRandom>(5));
        engine.loadSceneNow("Survival_1");
        runFor(11.5f);
        ASSERT_TRUE(scene().findActive("Player"));
        find("Player").transform().setPosition(find(where).transform().position());
        // Gives the trigger at the new position time to notice the player; the caller then expects
        // its button to be showing.
        frames(5);
    }
    // Names the button itself rather than a point on the screen. Use pointer() where it matters
    // what lies on top at that point.
    void press(const std::string& button) {
        InputEvent e;
        e.kind = InputEvent::Kind::Press;
        e.button = Ref<Button>(find(button).getComponent<Button>());
        engine.input().push(e);
        frames(1);
    }
    // The id stands for one finger: a PointerUp has to carry the id of its PointerDown.
    void pointer(InputEvent::Kind kind, int id, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = at;
        engine.input().push(e);
        frames(1);
    }
    glm::vec2 centreOf(const std::string& name) {
        const Rect r = find(name).getComponent<RectTransform>()->screenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
};

TEST_F(NotesAndHintsTest, TheBedroomNoteReadInARunIsHintOneInTheNextMenuInThatLanguage) {
    struct Case {
        int language;
        const char* hint;
        const char* notFound;
    };
    const Case cases[] = {
        {0, "1. If Ana is sitting, get close to her.", "2. Hint not found."},
        {1, "1. Si Ana está sentada, acercarse a ella es mejor que nada.", "2. Pista no encontrada."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        writeFile("/save.txt", std::to_string(c.language) + "#SAVE-VALUE#0");
        // The previous round saved the first note as read, so the flags go back to 0 before each
        // language.
        writeFile("/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
        runAt("TriggerNoteDormitorio");
        ASSERT_TRUE(find("ButtonNoteDormitorio").activeSelf());
        press("ButtonNoteDormitorio");
        EXPECT_EQ(find("text_nota_dormitorio").getComponent<Text>()->text, c.hint);
        // Only the first of the five flags turns to 1, which is why the menu below still reports
        // hint 2 as not found.
        EXPECT_EQ(file("/notes.txt"), "1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");

        engine.loadSceneNow("Survival_Menu");
        frames(2);
        EXPECT_EQ(find("DescriptionHints1").getComponent<Text>()->text, c.hint);
        EXPECT_EQ(find("DescriptionHints2").getComponent<Text>()->text, c.notFound);
    }
}

TEST_F(NotesAndHintsTest, WhileAPaperIsUpNoOtherInputReachesTheGameAndItsCloseButtonDoes) {
    writeFile("/save.txt", "0#SAVE-VALUE#0");
    runAt("TriggerDiario");
    // The reference stays usable to the end because this test loads no other scene after the run.
    auto& stick = *find("Joystick").getComponent<Joystick>();
    pointer(InputEvent::Kind::PointerDown, 0, centreOf("Joystick"));  // a thumb on the stick
    ASSERT_TRUE(stick.Pressed);
    press("ButtonReadDiary");
    EXPECT_TRUE(find("bloqueo_pantalla").activeSelf());
    // Finger 0 is still down at this point, so it was opening the diary that released the stick.
    // Its PointerUp comes only afterwards.
    EXPECT_FALSE(stick.Pressed);  // let go
    pointer(InputEvent::Kind::PointerUp, 0, centreOf("Joystick"));

    // The stick, the look pad and the keys do nothing while the diary is open.
    const glm::vec3 before = find("Player").transform().position();
    pointer(InputEvent::Kind::PointerDown, 1, centreOf("Joystick"));
    EXPECT_FALSE(stick.Pressed);
    pointer(InputEvent::Kind::PointerUp, 1, centreOf("Joystick"));
    // New ids are used for the touches made under the paper, so none continues an earlier finger.
    pointer(InputEvent::Kind::PointerDown, 2, {1000, 600});
    EXPECT_FALSE(find("TouchField").getComponent<TouchField>()->Pressed);
    pointer(InputEvent::Kind::PointerUp, 2, {1000, 600});
    InputEvent w;
    w.kind = InputEvent::Kind::KeyDown;
    w.key = "w";
    engine.input().push(w);
    // Half a second with the key held is long enough for walking to show as a change of position.
    runFor(0.5f);
    EXPECT_LT(glm::length(find("Player").transform().position() - before), 0.01f);
    w.kind = InputEvent::Kind::KeyUp;
    engine.input().push(w);
    frames(1);

    // A tap on the close button reaches it through the blocker.
    pointer(InputEvent::Kind::PointerDown, 3, centreOf("ButtonCloseDiary"));
    pointer(InputEvent::Kind::PointerUp, 3, centreOf("ButtonCloseDiary"));
    EXPECT_FALSE(find("bloqueo_pantalla").activeSelf());
    EXPECT_FALSE(find("papel_diario").activeSelf());
    // Reading the diary marks no note: all five flags are still 0.
    EXPECT_EQ(file("/notes.txt"), "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
}

}  // namespace
}  // namespace nw
