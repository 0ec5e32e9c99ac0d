// The scenario runner: every failure names its line, malformed scripts fail before anything runs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Ui.hpp"
#include "engine/headless/ScenarioRunner.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Runs small text scripts against a live engine and checks the result: whether it passed, which
// line failed and what the message says. SetUp builds one canvas with an active button that counts
// its presses, a label and an inactive button, so scripts can hit both the good and the bad
// targets. All runs within a test share that scene, the game clock and the output stream, so
// effects of one script remain for the next. The press counter shows whether a script began to act
// at all.
class ScenarioRunnerTest : public test::EngineFixture {
protected:
    int presses = 0;
    void SetUp() override {
        load([this](Scene& s) {
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            canvas.addComponent<RectTransform>();
            GameObject& b = s.createObject("ok_button", &canvas);
            b.addComponent<RectTransform>();
            b.addComponent<Button>().onClick = [this] { ++presses; };
            GameObject& label = s.createObject("label", &canvas);
            label.addComponent<RectTransform>();
            label.addComponent<Text>().text = "¿ESTÁS SEGURO?";
            // Inactive but still present, so a script that names it gets an answer about its state
            // and not the one for an unknown object.
            GameObject& hidden = s.createObject("hidden", &canvas);
            hidden.addComponent<RectTransform>();
            hidden.addComponent<Button>();
            hidden.setActive(false);
        });
    }
    // Each call builds a new runner with a step of 1/60 s, but the engine and out carry over from
    // earlier calls. The file name given here is the one that messages must quote, as in t.nws:2.
    ScenarioResult run(const std::string& script) {
        ScenarioRunner runner(engine, 1.0f / 60.0f, out);
        return runner.runText(script, "t.nws");
    }
    std::ostringstream out;
};

TEST_F(ScenarioRunnerTest, PassingScriptRunsEveryCommand) {
    const auto r =
        run("# comment\nwait 0.5\npress ok_button\nexpect text label \"¿ESTÁS SEGURO?\"\n"
            "expect active ok_button\nexpect inactive hidden\nexpect gone nothing\nexpect scene Test\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(presses, 1);
    // The wait covers 0.5 s and the rest of the script costs one more step of 1/60 s, about 0.5167
    // s in all. The tolerance is far below a step, so one frame too many or too few fails.
    EXPECT_NEAR(engine.time().time(), 0.5 + 1.0 / 60.0, 1e-4);
}

TEST_F(ScenarioRunnerTest, FailuresNameTheirLine) {
    struct Case {
        const char* script;
        int line;
        const char* part;
    };
    // The first case has a valid line before the failing one, which proves that the reported line
    // is counted and not fixed at 1. The others tell apart reasons that look alike, such as a
    // missing object, an inactive one and one of the wrong kind.
    const Case cases[] = {
        {"wait 0.1\nexpect scene Menu\n", 2, "the scene is 'Test'"},
        {"press missing\n", 1, "no object 'missing'"},
        {"press hidden\n", 1, "is not active"},
        {"press label\n", 1, "not a button"},
        {"expect text label \"other\"\n", 1, "the label shows"},
        {"expect text nothing \"x\"\n", 1, "no object 'nothing'"},
        {"expect file /save.txt \"1\"\n", 1, "does not exist"},
        {"expect log \"never said\"\n", 1, "no log line"},
        {"expect active hidden\n", 1, "is inactive"},
        {"goto label\n", 1, "tagged Player"},
        {"walk-to label\n", 1, "no walkways"},
    };
    for (const Case& c : cases) {
        const auto r = run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_NE(r.message.find(c.part), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("t.nws:" + std::to_string(c.line)), std::string::npos) << r.message;
    }
}

TEST_F(ScenarioRunnerTest, MalformedScriptsFailBeforeAnythingRuns) {
    for (const char* script :
         {"press ok_button\njump\n", "press ok_button\nwait\n", "press ok_button\nwait -1\n",
          "press ok_button\nexpect text label \"open\n", "press ok_button\ntouch down x 1 2\n",
          "press ok_button\nexpect colour label\n"}) {
        const auto r = run(script);
        EXPECT_FALSE(r.ok) << script;
        EXPECT_EQ(r.line, 2) << script;
    }
    // Checked once after the loop, since a press by any of the scripts would leave the counter
    // above zero.
    EXPECT_EQ(presses, 0);
}

TEST_F(ScenarioRunnerTest, ExpectColorReadsAButtonsNormalColourOrALabelsColour) {
    // Only the button's colour is changed; the label is expected to show white without having been
    // given a colour.
    engine.scene()->find("ok_button")->getComponent<Button>()->colors.normalColor = {1, 0, 0, 1};
    EXPECT_TRUE(run("expect color ok_button 1 0 0 1\nexpect color label 1 1 1 1\n").ok);
    const auto r = run("expect color ok_button 1 1 1 1\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("the colour is 1.0"), std::string::npos) << r.message;
    // Three components are not enough: the alpha has to be written out.
    EXPECT_FALSE(run("expect color ok_button 1 1 1\n").ok);
    EXPECT_FALSE(run("expect color nothing 1 1 1 1\n").ok);
}

TEST_F(ScenarioRunnerTest, ExpectPictureReadsTheNameOfThePictureAnImageShows) {
    // The sprite carries nothing but a name, which is enough because the command compares names
    // and not pixels.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "gracias_spanish";
    engine.scene()->find("ok_button")->addComponent<Image>().sprite = sprite;
    EXPECT_TRUE(run("expect picture ok_button gracias_spanish\n").ok);
    const auto r = run("expect picture ok_button thanks_english\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("the image shows 'gracias_spanish'"), std::string::npos) << r.message;
    EXPECT_FALSE(run("expect picture label thanks_english\n").ok);  // a label, no image
    EXPECT_FALSE(run("expect picture ok_button\n").ok);
}

TEST_F(ScenarioRunnerTest, QuotedTextTakesALineBreakAsBackslashN) {
    engine.scene()->find("label")->getComponent<Text>()->text = "two \n lines";
    // The doubled backslash in C++ puts a backslash and an n into the script, which the runner
    // turns into a line break. A real break there would end the script line inside the quotes.
    EXPECT_TRUE(run("expect text label \"two \\n lines\"\n").ok);
    EXPECT_FALSE(run("expect text label \"two n lines\"\n").ok);
}

TEST_F(ScenarioRunnerTest, DumpPrintsTheSceneAsJson) {
    // The dump goes to the stream handed to the runner, not into the result's message, so the
    // checks below read out.
    ASSERT_TRUE(run("dump\n").ok);
    EXPECT_NE(out.str().find("\"scene\": \"Test\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"name\": \"ok_button\""), std::string::npos);
}

// Numbers that would abort, overflow or poison the world are refused with the file and line, before
// anything runs; a file outside the data folder cannot be named.
TEST_F(ScenarioRunnerTest, OutOfRangeNumbersAndPathsAreRefusedWithTheirLine) {
    // The numbers fail for different reasons: 3000000000 does not fit a 32-bit int, 1e39 is above
    // the largest float (about 3.4e38), and 0x10, +1 and 1,5 are spellings the script does not
    // accept. A colour component of 2 is refused as well. File names need a leading slash and a
    // single component, so /a/b fails just as /.. does.
    for (const char* bad :
         {"wait 2e17", "wait nan", "wait inf", "wait 0x10", "wait +1", "wait 1,5",
          "touch down 3000000000 1 2", "touch down -1 1 2", "touch down 1.5 1 2", "touch down 0 1e39 2",
          "touch move 0 1 nan", "mouse move 1 1e300", "expect color label 1 1 1 nan",
          "expect color label 2 1 1 1", "expect file /../../etc/hostname \"x\"",
          "expect file etc/hostname \"x\"", "expect file /a/b \"x\"", "expect file /.. \"x\""}) {
        SCOPED_TRACE(bad);
        const auto r = run(std::string("press ok_button\n") + bad + "\n");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, 2);
        EXPECT_NE(r.message.find("t.nws:2"), std::string::npos) << r.message;
    }
    EXPECT_EQ(presses, 0);
    // Tiny numbers (which once aborted the runner) are simply numbers.
    const auto r =
        run("wait 0\nwait 1e-320\ntouch down 0 -5 1e5\ntouch up 0 1e-320 1e5\nmouse move 1e-320 2\n");
    // 1e-320 is below the smallest normal double and becomes zero as a float, yet it is accepted.
    // Positions off the screen, such as -5 or 1e5, are accepted too; only values that are not
    // finite or do not fit are refused.
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScenarioRunnerTest, AWorldThatHoldsANaNFailsTheScenario) {
    // The same wait passes before the position is spoiled, so the later failure can only come from
    // the NaN.
    EXPECT_TRUE(run("wait 0.1\n").ok);
    engine.scene()->find("label")->transform().setLocalPosition({0, std::nanf(""), 0});
    const auto r = run("wait 0.1\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("'label' is at a place that is not a number"), std::string::npos) << r.message;
}

TEST_F(ScenarioRunnerTest, ExpectFileReadsOnlyRegularFilesAndQuotesWhatItFound) {
    // The second line of the file imitates a line of runner output. Quoted raw in the failure
    // message, it would appear as a line of its own.
    writeFile("/save.txt", "1\nscenario passed: fake");
    const auto r = run("expect file /save.txt \"0\"\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.find('\n'), std::string::npos)
        << "a file's line break cannot start a line: " << r.message;
    // A folder exists under the data directory but is not a regular file, so the command has to
    // fail and not read it.
    std::filesystem::create_directory(dataDir / "folder");
    EXPECT_FALSE(run("expect file /folder \"\"\n").ok);
}

}  // namespace
}  // namespace nw
