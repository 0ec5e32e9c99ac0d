// The boot scene's timing and the first-run language choice, on the real scene builders.
#include <gtest/gtest.h>

#include "content/Scenes.hpp"
#include "frontend/boot/SaveLanguage.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class BootTest : public test::EngineFixture {
protected:
    void SetUp() override {
        registerScenes(engine);
        engine.loadSceneNow(kBootScene);
    }
};

TEST_F(BootTest, BootLastsFiveSecondsOfFrameTimeWhateverTheFrameRate) {
    writeFile("/save.txt", "0#SAVE-VALUE#0");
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
    EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#0");
    EXPECT_EQ(file("/survival.txt"), "1#SAVE-VALUE#0");
    EXPECT_EQ(file("/notes.txt"), "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Menu");
}

TEST_F(BootTest, AFailedWriteKeepsThePlayerOnTheLanguageChoice) {
    runFor(5.1f);
    ASSERT_EQ(engine.scene()->name(), "Language");
    // The notes path is a folder: the third write fails after the first two went through.
    std::filesystem::create_directories(dataDir / "notes.txt");
    auto* saver = engine.scene()->findComponent<SaveLanguage>();
    engine.guard("press", saver, [&] { saver->Save(0); });
    frames(2);
    EXPECT_EQ(engine.scene()->name(), "Language");
    EXPECT_EQ(file("/save.txt"), "0#SAVE-VALUE#0");
    int failures = 0;
    for (const auto& l : engine.log().lines())
        if (l.find("SaveLanguage") != std::string::npos) {
            ++failures;
            EXPECT_NE(l.find("notes.txt"), std::string::npos) << l;
        }
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace nw
