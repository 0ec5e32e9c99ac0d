// The records screen as its builder places it: captions in the player's language, the three best
// times of map 1, and the way back.
#include <gtest/gtest.h>

#include "content/Scenes.hpp"
#include "support/EngineFixture.hpp"
#include "survival/records/TextsRecords.hpp"

namespace nw {
namespace {

// Loads the records screen through the registered scenes and reads captions, times and log lines
// back by object name. open() writes the language and a survival save, registers the scenes and
// runs one frame; the times file is left to the test, which has to write it before calling open().
// named() throws when an object is absent, so a renamed object fails the test with its name
// instead of a null access. The log keeps growing while a test runs, so a test that opens the
// screen repeatedly compares counts from before and after.
class RecordsTest : public test::EngineFixture {
protected:
    void open(const std::string& language) {
        writeFile("/save.txt", language + "#SAVE-VALUE#0");
        writeFile("/survival.txt", "1#SAVE-VALUE#0");
        registerScenes(engine);
        engine.loadSceneNow("Records");
        frames(1);
    }
    GameObject& named(const std::string& name) {
        GameObject* o = engine.scene()->find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // The object must carry a Text component, since the pointer is used unchecked.
    std::string text(const std::string& name) { return named(name).getComponent<Text>()->text; }
    std::size_t linesWith(const std::string& fragment) {
        std::size_t n = 0;
        for (const std::string& l : engine.log().lines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(RecordsTest, TheThreeTimesOfMap1) {
    struct Case {
        const char* what;
        const char* file;  // nullptr: no run won yet
        const char* explore;
        const char* normal;
        const char* difficult;
        std::size_t logLines;
    };
    // Times are in seconds and are cut, not rounded: 75.9 gives 01:15 and 59.99 gives 00:59. 3725
    // is 1 h 2 min 5 s and shows 02:05, without the hour. A comma works as the decimal mark, so
    // 83,4 gives 01:23. An empty field means no record and logs nothing, while a bad or absent
    // field costs one log line and leaves the other times readable.
    const Case cases[] = {
        {"no run won yet", nullptr, "--:--", "--:--", "--:--", 0},
        {"no Normal record", "75.9#SAVE-VALUE#0#SAVE-VALUE#3725", "01:15", "--:--", "02:05", 0},
        {"under a second is a record", "0.5#SAVE-VALUE#83,4#SAVE-VALUE#59.99", "00:00", "01:23", "00:59", 0},
        {"a field that is not a time", "75.9#SAVE-VALUE#soon#SAVE-VALUE#65", "01:15", "--:--", "01:05", 1},
        {"two fields of three", "75.9#SAVE-VALUE#65", "01:15", "01:05", "--:--", 1},
        {"nothing readable", "garbage", "--:--", "--:--", "--:--", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous pass wrote, so a case without a file really runs without one.
        // Removing a file that is not there is no error.
        std::filesystem::remove(dataDir / "timerecords.txt");
        if (c.file) writeFile("/timerecords.txt", c.file);
        // Taken before the screen opens, because lines from earlier passes are still in the log;
        // only the difference belongs to this case.
        const std::size_t before = linesWith("LoadRecords: ");
        open("0");
        for (const char* shown :
             {"text_record_map1_explore", "text_record_map1_normal", "text_record_map1_difficult"})
            EXPECT_TRUE(named(shown).activeSelf()) << shown;
        EXPECT_EQ(text("text_record_map1_explore"), c.explore);
        EXPECT_EQ(text("text_record_map1_normal"), c.normal);
        EXPECT_EQ(text("text_record_map1_difficult"), c.difficult);
        EXPECT_EQ(linesWith("LoadRecords: ") - before, c.logLines);
        EXPECT_EQ(linesWith("Error in "), 0u);
        if (c.file) {
            EXPECT_EQ(file("/timerecords.txt"), c.file);  // the screen never writes
        }
    }
}

TEST_F(RecordsTest, CaptionsInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* map1;
        const char* explore;
        const char* difficult;
        const char* map2;
        const char* back;
    };
    // A language that is neither keeps the scene's texts, which are the English ones.
    for (const Case& c : {Case{"0", "MAP 1:", "EXPLORE", "DIFFICULT", "MAP 2:", "BACK"},
                          Case{"1", "MAPA 1:", "EXPLORAR", "DIFÍCIL", "MAPA 2:", "VOLVER"},
                          Case{"7", "MAP 1:", "EXPLORE", "DIFFICULT", "MAP 2:", "BACK"}}) {
        SCOPED_TRACE(c.language);
        open(c.language);
        EXPECT_EQ(text("map_1"), c.map1);
        EXPECT_EQ(text("text_map1_explore"), c.explore);
        // NORMAL is the same word in both languages, so it is the one caption that needs no field
        // in Case.
        EXPECT_EQ(text("text_map1_normal"), "NORMAL");
        EXPECT_EQ(text("text_map1_difficult"), c.difficult);
        EXPECT_EQ(text("map_2"), c.map2);
        // The captions of the second map use the same words as those of the first, so they are
        // checked against the same fields.
        EXPECT_EQ(text("text_map1_explore_2"), c.explore);
        EXPECT_EQ(text("text_map1_difficult_2"), c.difficult);
        EXPECT_EQ(text("Button_BackText"), c.back);
        EXPECT_TRUE(named("Button_Back").activeSelf());
    }
}

TEST_F(RecordsTest, AnUnreadableSaveStillShowsTheCaptionsAndTheWayBack) {
    open("x");
    // Exactly one line, although many captions on the screen depend on the language.
    EXPECT_EQ(linesWith("LoadLanguage: "), 1u);
    EXPECT_EQ(text("map_1"), "MAP 1:");
    // An ASSERT, so the test stops here if the button is hidden and does not go on to press it.
    ASSERT_TRUE(named("Button_Back").activeSelf());
    // Calls the handler directly, with no pointer input, and the next frame carries out the change
    // of scene.
    named("Button_Back").getComponent<Button>()->onClick();
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Survival_Menu");
}

TEST_F(RecordsTest, ACaptionIdOutsideTheTableKeepsItsSceneText) {
    open("1");
    // 4 is the last id in the table, so 5 is the first one past it and -1 lies just below the
    // start. The 4 also proves that the wiring works and that the other two keep their text
    // because of the id.
    for (int id : {5, -1, 4}) {
        SCOPED_TRACE(id);
        GameObject& o = engine.scene()->createObject("caption", &named("map_1"));
        // Kept inactive while its fields are filled, so that the component first runs, on
        // activation, with its id, text and language in place.
        o.setActive(false);
        auto& label = o.addComponent<Text>();
        label.text = "scene text";
        auto& c = o.addComponent<TextsRecords>();
        c.id = id;
        c.text = Ref<Text>(label);
        c.language_loader = Ref<LoadLanguage>(*named("LoadLanguage").getComponent<LoadLanguage>());
        o.setActive(true);
        EXPECT_EQ(label.text, id == 4 ? "VOLVER" : "scene text");
    }
}

}  // namespace
}  // namespace nw
