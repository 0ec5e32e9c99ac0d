// The boot scene's timing and the first-run language choice, on the real scene builders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "content/Scenes.hpp"
#include "engine/Ui.hpp"
#include "frontend/boot/SaveLanguage.hpp"
#include "persistence/SaveFile.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Plays the boot scene and the language choice on real files in the fixture's data folder,
// advancing the engine by frame time rather than waiting. Each test lays out the save files first,
// runs past the five seconds of boot, and checks which scene follows and what the files hold
// afterwards. The cases cover a save that is good, missing, unreadable or out of range, and a
// write that fails halfway through the set of files.
class BootTest : public test::EngineFixture {
protected:
    void SetUp() override {
        registerScenes(engine);
        engine.loadSceneNow(kBootScene);
    }
};

TEST_F(BootTest, BootLastsFiveSecondsOfFrameTimeWhateverTheFrameRate) {
    writeFile("/save.txt", "0#SAVE-VALUE#0");
    // 49 frames of 0.1 add up to 4.9 seconds and the next brings 5.1, which keeps both checks
    // clear of rounding at exactly 5.
    for (int i = 0; i < 49; ++i) engine.frame(0.1f);
    EXPECT_EQ(engine.scene()->name(), kBootScene);
    engine.frame(0.2f);
    EXPECT_EQ(engine.scene()->name(), "Menu");
}

TEST_F(BootTest, WithoutASaveFileBootGoesToTheLanguageChoiceAndSpanishWritesTheDefaults) {
    writeFile("/survival.txt", "2#SAVE-VALUE#0");  // left from an earlier install
    writeFile("/notes.txt", "1#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#1");
    runFor(5.1f);
    ASSERT_EQ(engine.scene()->name(), "Language");
    engine.scene()->findComponent<SaveLanguage>()->Save(1);
    // The chosen language comes first, then chapter 0; the two files left behind are overwritten
    // as well.
    EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#0");
    EXPECT_EQ(file("/survival.txt"), "1#SAVE-VALUE#0");
    EXPECT_EQ(file("/notes.txt"), "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
    // Save only asks for the menu; the scene changes in the next frame.
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Menu");
}

TEST_F(BootTest, AFailedWriteKeepsThePlayerOnTheLanguageChoice) {
    runFor(5.1f);
    ASSERT_EQ(engine.scene()->name(), "Language");
    // The notes path is a folder: the second write fails after the first went through.
    std::filesystem::create_directories(dataDir / "notes.txt");
    auto* saver = engine.scene()->findComponent<SaveLanguage>();
    // Set to the other language, so that a Save(1) that changed it before failing would show
    // below.
    saver->language = 0;
    // Run through the guard, the failure ends up as a log line naming the component and the test
    // carries on.
    engine.guard("press", saver, [&] { saver->Save(1); });
    frames(2);
    EXPECT_EQ(engine.scene()->name(), "Language");
    // save.txt comes last: without it the next boot offers the language choice again.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "save.txt"));
    // The file written before the failure keeps its new content; nothing is rolled back.
    EXPECT_EQ(file("/survival.txt"), "1#SAVE-VALUE#0");
    EXPECT_EQ(saver->language, 0);
    int failures = 0;
    for (const auto& l : engine.log().lines())
        if (l.find("SaveLanguage") != std::string::npos) {
            ++failures;
            EXPECT_NE(l.find("notes.txt"), std::string::npos) << l;
        }
    EXPECT_EQ(failures, 1);
}

// A save that is there but cannot be read: kept aside, the language choice as on a first launch,
// and its notice in both languages naming where the old file went.
TEST_F(BootTest, AnUnreadableSaveIsKeptAsideAndTheLanguageChoiceSaysWhere) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Opening a fifo to read normally blocks until a writer comes, so a plain read would hang boot
    // there. The last case is ten bytes over the size limit.
    const Case cases[] = {
        {"not numbers", [](const auto& p) { std::ofstream(p) << "garbage"; }},
        {"empty", [](const auto& p) { std::ofstream{p}; }},
        {"one field", [](const auto& p) { std::ofstream(p) << "1"; }},
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"a fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"too large", [](const auto& p) { std::ofstream(p) << std::string(SaveFile::kMaxBytes + 10, '0'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves a kept file and new saves behind; without this the count of one kept
        // file would fail from the second case on.
        for (const auto& e : std::filesystem::directory_iterator(dataDir))
            std::filesystem::remove_all(e.path());
        c.make(dataDir / "save.txt");
        engine.loadSceneNow(kBootScene);
        runFor(5.1f);
        frames(1);
        ASSERT_EQ(engine.scene()->name(), "Language");
        // symlink_status looks at the entry itself, so it works for the folder and the fifo too
        // and follows no link.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dataDir / "save.txt")));
        std::vector<std::string> kept;
        // rfind with position 0 matches only at the start of the name, whatever suffix follows it.
        for (const auto& e : std::filesystem::directory_iterator(dataDir))
            if (e.path().filename().string().rfind("save.txt.corrupt-", 0) == 0)
                kept.push_back(e.path().string());
        ASSERT_EQ(kept.size(), 1u);
        const GameObject* notice = engine.scene()->find("text_unreadable_save");
        ASSERT_TRUE(notice && notice->activeInHierarchy());
        const std::string& text = notice->getComponent<Text>()->text;
        EXPECT_NE(text.find("could not be read"), std::string::npos) << text;
        EXPECT_NE(text.find("No se pudo leer"), std::string::npos) << text;
        // The notice must hold the full path, not just the file name.
        EXPECT_NE(text.find(kept[0]), std::string::npos) << text;
        // The new game starts: the notice's file stays, the menu opens.
        engine.scene()->findComponent<SaveLanguage>()->Save(0);
        frames(1);
        EXPECT_EQ(engine.scene()->name(), "Menu");
        EXPECT_EQ(file("/save.txt"), "0#SAVE-VALUE#0");
    }
}

TEST_F(BootTest, ALanguageOutOfRangeIsKeptAndLoggedOnceAsSuch) {
    writeFile("/save.txt", "7#SAVE-VALUE#0");
    runFor(5.1f);
    // These frames run in the menu, so a warning repeated per frame or by the next scene would
    // push the count above 1.
    frames(30);
    EXPECT_EQ(engine.scene()->name(), "Menu");
    int lines = 0;
    for (const auto& l : engine.log().lines()) lines += l.find("language 7 is neither") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(file("/save.txt"), "7#SAVE-VALUE#0");
}

TEST_F(BootTest, AReadableSaveGoesToTheMenuAndTheLanguageChoiceShowsNoNotice) {
    // The mark is a separate literal because a hex escape takes in every hex digit after it and
    // would swallow the 1.
    writeFile("/save.txt",
              "\xEF\xBB\xBF"
              "1#SAVE-VALUE#2");  // an editor's byte-order mark is fine
    runFor(5.1f);
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Menu");
    EXPECT_EQ(file("/save.txt"),
              "\xEF\xBB\xBF"
              "1#SAVE-VALUE#2");
    std::filesystem::remove(dataDir / "save.txt");
    // With the save missing rather than unreadable, the same scene must hide the notice.
    engine.loadSceneNow("Language");
    frames(1);
    EXPECT_FALSE(engine.scene()->find("text_unreadable_save")->activeInHierarchy());
}

}  // namespace
}  // namespace nw
