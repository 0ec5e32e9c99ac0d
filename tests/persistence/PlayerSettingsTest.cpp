// The settings file: a round trip, the defaults for a missing file, and a broken file kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.hpp"
#include "persistence/PlayerSettings.hpp"

namespace nw {
namespace {

// Runs a settings store against a real file in a temporary folder and checks what comes back. A
// test either saves from one store and loads with a second, which stands in for a restart, or
// writes the file by hand and loads that. Applying to an engine is the last step, and the tests
// read the outcome from the device settings and the input axis.
class PlayerSettingsTest : public ::testing::Test {
protected:
    // The test's name keeps the tests of this fixture apart. The seed can repeat between runs, so
    // SetUp clears the folder too, in case an earlier run left it behind.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("nw-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "nightwake" / "settings.json").string();
    Log log;

    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before any
        // load.
        std::ofstream(path) << text;
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PlayerSettingsTest, WhatIsSavedIsReadBackAfterARestart) {
    SettingsStore first(path);
    first.load(log);
    EXPECT_EQ(first.values(), PlayerSettings{});
    EXPECT_TRUE(log.contains("using the defaults"));
    PlayerSettings& v = first.values();
    v.masterVolume = 0.3f;
    v.effectsVolume = 0.55f;
    v.lookSensitivity = 1.75f;
    v.invertLook = true;
    v.brightness = 1.6f;
    v.captions = false;
    v.fullscreen = true;
    v.mouseLook = true;
    v.moveKeys = {"i", "j", "k", "l"};
    v.renderScale = 0.65f;
    ASSERT_TRUE(first.save(log));  // also makes the folder
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    SettingsStore second(path);
    second.load(log);
    EXPECT_EQ(second.values(), v);
}

TEST_F(PlayerSettingsTest, ABrokenFileGivesTheDefaultsAndIsKeptAside) {
    // In turn: an object cut off in the middle, valid JSON that is not an object, a known key with
    // the wrong type, and an empty file.
    for (const std::string broken : {"{\"masterVolume\": 0.2, ", "[1, 2]", "{\"captions\": \"yes\"}", ""}) {
        SCOPED_TRACE(broken);
        write(broken);
        // A fresh log for each case, because the count below expects exactly one line.
        Log lines;
        SettingsStore s(path);
        s.values().captions = false;  // whatever was there before, a load starts over
        s.load(lines);
        EXPECT_EQ(s.values(), PlayerSettings{});
        EXPECT_TRUE(lines.contains("unreadable"));
        EXPECT_EQ(lines.lines().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(path));
        // From the second round on, a file kept aside by the round before is already there, so
        // this also shows that the newer broken file replaces it.
        EXPECT_EQ(read(path + ".corrupt"), broken);
    }
}

TEST_F(PlayerSettingsTest, ValuesOutOfRangeAreBroughtBackAndUnknownKeysIgnored) {
    // Each number lies outside its range and ends at the nearer limit: volume 7 becomes 1 and -1
    // becomes 0. The empty key name becomes "?".
    write(R"({"masterVolume": 7, "effectsVolume": -1, "lookSensitivity": 100, "brightness": 0.01,
              "moveKeys": ["", "a", "s", "d"], "somethingNew": 1, "renderScale": 0.1})");
    SettingsStore s(path);
    s.load(log);
    EXPECT_FLOAT_EQ(s.values().masterVolume, 1.0f);
    EXPECT_FLOAT_EQ(s.values().effectsVolume, 0.0f);
    EXPECT_FLOAT_EQ(s.values().lookSensitivity, PlayerSettings::kMaxSensitivity);
    EXPECT_FLOAT_EQ(s.values().brightness, PlayerSettings::kMinBrightness);
    EXPECT_EQ(s.values().moveKeys[0], "?");
    EXPECT_EQ(s.values().renderScale, PlayerSettings::kMinRenderScale);
    // Values that had to be corrected do not make a file broken, so it is not moved aside.
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
}

TEST_F(PlayerSettingsTest, ANeverChosenResolutionStaysTheScreensChoiceAndAChosenOneIsKept) {
    struct Case {
        const char* file;
        std::optional<float> loaded;
        bool keyWritten;
    } cases[] = {
        {R"({"masterVolume": 0.5})", std::nullopt, false},  // never chosen: the screen's size decides
        {R"({"renderScale": 1.0})", 1.0f, true},            // full resolution, chosen or written before: kept
        {R"({"renderScale": 0.75})", 0.75f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file);
        SettingsStore s(path);
        s.load(log);
        EXPECT_EQ(s.values().renderScale, c.loaded);
        // Saving must not fill in a value for a resolution that was never chosen; once the key was
        // in the file, the next load would take it for a choice.
        s.values().captions = false;  // any other change writes the file again
        ASSERT_TRUE(s.save(log));
        EXPECT_EQ(read(path).find("renderScale") != std::string::npos, c.keyWritten);
        SettingsStore again(path);
        again.load(log);
        EXPECT_EQ(again.values().renderScale, c.loaded);
        Engine engine;
        again.applyTo(engine);
        EXPECT_EQ(engine.deviceSettings().renderScale, c.loaded);
    }
}

TEST_F(PlayerSettingsTest, AppliedSettingsReachTheDeviceAndTheWalkingKeys) {
    Engine engine;
    SettingsStore s(path);
    s.values().brightness = 1.8f;
    s.values().masterVolume = 0.4f;
    s.values().moveKeys = {"i", "j", "k", "l"};
    s.values().renderScale = 0.7f;
    s.applyTo(engine);
    EXPECT_FLOAT_EQ(engine.deviceSettings().gamma, 1.8f);
    EXPECT_EQ(engine.deviceSettings().renderScale, 0.7f);
    EXPECT_FLOAT_EQ(engine.deviceSettings().masterVolume, 0.4f);
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = "i";
    // The first of the four keys walks forward, so pressing "i" alone drives the vertical axis to
    // 1.
    engine.input().apply(down);
    EXPECT_FLOAT_EQ(engine.input().axis("Vertical"), 1.0f);
    // A key named Z sitting where a US keyboard has I walks forward too: the place counts.
    engine.input().placeKey("z", "i");
    // "i" is released first; while it was held the axis would read 1 anyway and say nothing about
    // "z".
    InputEvent up = down;
    up.kind = InputEvent::Kind::KeyUp;
    engine.input().apply(up);
    down.key = "z";
    engine.input().apply(down);
    EXPECT_FLOAT_EQ(engine.input().axis("Vertical"), 1.0f);
}

}  // namespace
}  // namespace nw
