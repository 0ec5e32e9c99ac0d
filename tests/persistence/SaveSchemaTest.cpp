// The four save files' schema types: where each named field sits, what a replace keeps, and when a
// write is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "persistence/BestTimes.hpp"
#include "persistence/GameSave.hpp"
#include "persistence/NotesFound.hpp"
#include "persistence/SurvivalChoice.hpp"

namespace nw {
namespace {

// Checks the typed views of the save files against the raw text on disk, so that a field moved to
// another position shows up at once. Writes are compared with the complete file content
// afterwards; reads start from text put there by hand. Two tables cover refused writes and failed
// reads, both expected as SaveFileError. The last test follows one records file through several
// updates, each building on what the one before left.
const std::string S = "#SAVE-VALUE#";

// The schema types take nothing but a Paths value, so pointing its data folder at a new temporary
// folder keeps each test away from real saves and from the other tests.
class SaveSchemaTest : public ::testing::Test {
protected:
    SaveSchemaTest() {
        static int n = 0;
        dir = std::filesystem::temp_directory_path() /
              ("nw-schema-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(dir);
        paths.persistentData = dir.string();
    }
    ~SaveSchemaTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // name keeps its leading slash, as the game's file names do.
    void put(const std::string& name, const std::string& text) const {
        // The name is appended as plain text. The path operator / would treat "/save.txt" as
        // absolute and drop the folder in front of it.
        std::ofstream(dir.string() + name, std::ios::binary) << text;
    }
    bool has(const std::string& name) const { return std::filesystem::exists(dir.string() + name); }
    std::string get(const std::string& name) const {
        std::ifstream in(dir.string() + name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir;
    Paths paths;
};

TEST_F(SaveSchemaTest, EachWriteLeavesExactlyTheseBytesOrRefusesAndLeavesTheFileAlone) {
    struct Case {
        const char* what;
        const char* name;
        const char* before;  // nullptr: no file
        std::function<void(const Paths&)> write;
        bool refused;
        std::string after;  // the whole content afterwards (or still none, when before is nullptr)
    };
    // Replacing a field works on the file as it stands, so it needs that field to be there
    // already: a chapter, field 1, cannot be added to a file holding just "1". Writing whole needs
    // no earlier file and drops extra fields, so 0, 3, 9 becomes 1, 0.
    const Case cases[] = {
        // Replace one field: the others go back as read, a third field and non-numbers included.
        {"language switch keeps the chapter", "/save.txt", "1#SAVE-VALUE#3",
         [](const Paths& p) { GameSave(p).writeLanguage(0); }, false, "0" + S + "3"},
        {"chapter change keeps the language and an extra field", "/save.txt", "1#SAVE-VALUE#0#SAVE-VALUE#7",
         [](const Paths& p) { GameSave(p).writeChapter(4); }, false, "1" + S + "4" + S + "7"},
        {"language switch keeps an extra field", "/save.txt", "0#SAVE-VALUE#2#SAVE-VALUE#7",
         [](const Paths& p) { GameSave(p).writeLanguage(1); }, false, "1" + S + "2" + S + "7"},
        {"fields that are not numbers travel untouched", "/save.txt", " 1 #SAVE-VALUE#2#SAVE-VALUE#x",
         [](const Paths& p) { GameSave(p).writeChapter(0); }, false, " 1 " + S + "0" + S + "x"},
        {"a language-only file takes a new language", "/save.txt", "1",
         [](const Paths& p) { GameSave(p).writeLanguage(0); }, false, "0"},
        // A file too short, or none, fails before anything is written.
        {"a one-field save refuses a chapter", "/save.txt", "1",
         [](const Paths& p) { GameSave(p).writeChapter(2); }, true, "1"},
        {"no save refuses a chapter and creates none", "/save.txt", nullptr,
         [](const Paths& p) { GameSave(p).writeChapter(1); }, true, ""},
        {"no save refuses a language and creates none", "/save.txt", nullptr,
         [](const Paths& p) { GameSave(p).writeLanguage(1); }, true, ""},
        // Write whole: fields in their places, whatever was there gone.
        {"first-run save", "/save.txt", "0#SAVE-VALUE#3#SAVE-VALUE#9",
         [](const Paths& p) { GameSave(p).writeWhole(1, 0); }, false, "1" + S + "0"},
        {"survival choice", "/survival.txt", "1#SAVE-VALUE#0#SAVE-VALUE#5",
         [](const Paths& p) { SurvivalChoice(p).writeWhole(2, 1); }, false, "2" + S + "1"},
        {"notes in field order", "/notes.txt", "0",
         [](const Paths& p) {
             // The flags set here belong to fields 1, 2 and 4; the two left alone stay 0, which
             // gives 0, 1, 1, 0, 1.
             NotesFound::Flags f;
             f.note_trastero = 1;
             f.note_banio = 1;
             f.note_desvan = 1;
             NotesFound(p).writeWhole(f);
         },
         false, "0" + S + "1" + S + "1" + S + "0" + S + "1"},
        {"no notes found", "/notes.txt", nullptr, [](const Paths& p) { NotesFound(p).writeWhole({}); }, false,
         "0" + S + "0" + S + "0" + S + "0" + S + "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share file names, so what the previous one left has to go first, or a "no
        // file" case would start with a file.
        std::filesystem::remove(dir.string() + c.name);
        if (c.before) put(c.name, c.before);
        if (c.refused)
            EXPECT_THROW(c.write(paths), SaveFileError);
        else
            EXPECT_NO_THROW(c.write(paths));
        // get returns an empty string for a missing file as well as an empty one, so a write that
        // must not create a file is checked by its existence.
        if (!c.before && c.refused) {
            EXPECT_FALSE(has(c.name));
        } else {
            EXPECT_EQ(get(c.name), c.after);
        }
    }
}

TEST_F(SaveSchemaTest, NamedFieldsAreReadFromTheirPositions) {
    // Distinct values in every field, so a reader looking at the wrong one cannot pass.
    put("/save.txt", "1#SAVE-VALUE#3#SAVE-VALUE#9");
    EXPECT_EQ(GameSave(paths).readLanguage(), 1);
    EXPECT_EQ(GameSave(paths).readChapter(), 3);

    put("/survival.txt", "2#SAVE-VALUE#5");
    EXPECT_EQ(SurvivalChoice(paths).readGameMode(), 2);

    // These are not realistic flags but markers: each number names its position, so two swapped
    // fields would show.
    put("/notes.txt", "11#SAVE-VALUE#12#SAVE-VALUE#13#SAVE-VALUE#14#SAVE-VALUE#15");
    const NotesFound::Flags n = NotesFound(paths).read();
    EXPECT_EQ(n.note_dormitorio, 11);
    EXPECT_EQ(n.note_trastero, 12);
    EXPECT_EQ(n.note_banio, 13);
    EXPECT_EQ(n.note_cocina, 14);
    EXPECT_EQ(n.note_desvan, 15);

    // The second time has a decimal comma and has to read the same as with a point. The 0 in the
    // last place is read as a plain value, not as an error.
    put("/timerecords.txt", "12.5#SAVE-VALUE#83,41667#SAVE-VALUE#0");
    ASSERT_TRUE(BestTimes(paths).exists());
    const BestTimes::Times t = BestTimes(paths).read();
    EXPECT_FLOAT_EQ(t.record_map1_explore, 12.5f);
    EXPECT_FLOAT_EQ(t.record_map1_normal, 83.41667f);
    EXPECT_FLOAT_EQ(t.record_map1_difficult, 0.0f);
}

TEST_F(SaveSchemaTest, ReadersFailOnAMissingFileOrOneTooShortForTheirField) {
    struct Case {
        const char* what;
        const char* name;
        const char* content;  // nullptr: no file
        std::function<void(const Paths&)> read;
    };
    // A file that is too short fails as a whole: four good notes out of five give no partial
    // result. One note that is not a number does the same, wherever it stands.
    const Case cases[] = {
        {"no save", "/save.txt", nullptr, [](const Paths& p) { (void)GameSave(p).readLanguage(); }},
        {"a save without a chapter", "/save.txt", "1",
         [](const Paths& p) { (void)GameSave(p).readChapter(); }},
        {"no survival choice", "/survival.txt", nullptr,
         [](const Paths& p) { (void)SurvivalChoice(p).readGameMode(); }},
        {"four notes of five", "/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0",
         [](const Paths& p) { (void)NotesFound(p).read(); }},
        {"a note that is not a number", "/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#x#SAVE-VALUE#0#SAVE-VALUE#0",
         [](const Paths& p) { (void)NotesFound(p).read(); }},
        {"no records", "/timerecords.txt", nullptr, [](const Paths& p) { (void)BestTimes(p).read(); }},
        {"two records of three", "/timerecords.txt", "0#SAVE-VALUE#0",
         [](const Paths& p) { (void)BestTimes(p).read(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.string() + c.name);
        if (c.content) put(c.name, c.content);
        try {
            c.read(paths);
            ADD_FAILURE() << "no error";
        } catch (const SaveFileError& e) {
            // Adding 1 steps over the leading slash, so "/save.txt" is looked for as "save.txt".
            EXPECT_NE(std::string(e.what()).find(c.name + 1), std::string::npos)
                << "the message names the file: " << e.what();
        }
    }
}

TEST_F(SaveSchemaTest, BestTimesKeepTheFasterRunPerDifficulty) {
    // One const object serves the whole test: the records live in the file, which each update
    // reads and, for a better time, writes again.
    const BestTimes times(paths);
    EXPECT_FALSE(times.exists());
    // First won Difficult run creates the file with the time in slot 2.
    EXPECT_FLOAT_EQ(times.update(2, 95.5f), 95.5f);
    // The two slots without a run are filled with 0, so the new file has all three fields that a
    // read requires.
    EXPECT_EQ(get("/timerecords.txt"), "0#SAVE-VALUE#0#SAVE-VALUE#95.5");
    // A stored 0 is always replaced; a slower run keeps the stored text; an equal one too.
    EXPECT_FLOAT_EQ(times.update(1, 83.416672f), 83.416672f);
    EXPECT_EQ(get("/timerecords.txt"), "0#SAVE-VALUE#83.41667#SAVE-VALUE#95.5");
    // For a slower run the result is the stored record and not the run's own time: 90 is passed in
    // and 83.41667 comes back.
    EXPECT_FLOAT_EQ(times.update(1, 90.0f), 83.41667f);
    EXPECT_FLOAT_EQ(times.update(1, 83.41667f), 83.41667f);
    EXPECT_EQ(get("/timerecords.txt"), "0#SAVE-VALUE#83.41667#SAVE-VALUE#95.5");
    // 60.25 beats 95.5, so slot 2 alone changes and the Normal time keeps its text.
    EXPECT_FLOAT_EQ(times.update(2, 60.25f), 60.25f);
    EXPECT_EQ(get("/timerecords.txt"), "0#SAVE-VALUE#83.41667#SAVE-VALUE#60.25");
    // Any other mode value lands in the Difficult slot.
    EXPECT_EQ(BestTimes::slotFor(7), BestTimes::Field::record_map1_difficult);
    EXPECT_EQ(BestTimes::slotFor(0), BestTimes::Field::record_map1_explore);
}

}  // namespace
}  // namespace nw
