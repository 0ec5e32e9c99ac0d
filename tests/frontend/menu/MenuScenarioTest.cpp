// The real menu and More scenes played by scenario scripts, with the platform's test doubles and
// stand-ins for the scenes the menu leaves for, so that "which scene is loaded" is checked exactly
// and no chapter's content is needed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <sstream>

#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "engine/Audio.hpp"
#include "engine/headless/ScenarioRunner.hpp"
#include "frontend/more/LanguageButton.hpp"
#include "platform/ProductSettings.hpp"
#include "support/EngineFixture.hpp"
#include "support/platform/FakePlatform.hpp"

namespace nw {
namespace {

// Runs short text scripts of presses, waits and expectations against the real menu and More
// scenes, then checks what a script's verdict leaves out: files, the log, sounds, pictures and
// calls to the fake services. Most tests go through play, which writes the save, loads a scene and
// hands the script to a runner stepping at 60 frames a second. The engine keeps its scene after a
// script ends, so a test can change a file or flag and carry on from the same screen. Log lines
// pile up too, so counts start from a position noted beforehand.
class MenuScenarioTest : public test::EngineFixture {
protected:
    MenuScenarioTest() {
        engine.services().provide<AdMediation>(&ads);
        engine.services().provide<ReviewService>(&review);
        engine.services().provide<UrlOpener>(&opener);
        registerScenes(engine);
        for (const char* name : {"Scene_1", "Scene_2", "Scene_3", "Scene_4", "Scene_5", "Survival_Menu"})
            engine.registerScene(name, [](Scene& s) { s.createObject("StandIn"); });
    }
    // Plays `script` from `scene` with "/save.txt" holding `save`; the runner's verdict.
    ScenarioResult play(const std::string& save, const std::string& scene, const std::string& script) {
        // The save is in place before the scene loads, so components that read it at start-up see
        // this content.
        writeFile("/save.txt", save);
        engine.loadSceneNow(scene);
        std::ostringstream out;
        ScenarioRunner runner(engine, 1.0f / 60.0f, out);
        return runner.runText(script);
    }
    // The object must exist and carry an AudioSource: neither lookup is checked.
    int playing(const char* soundObject) {
        return engine.scene()->find(soundObject)->getComponent<AudioSource>()->isPlaying();
    }
    // The object must exist, but one without an Image or a sprite gives an empty name, which a
    // comparison then reports.
    std::string sprite(const char* object) {
        const Image* image = engine.scene()->find(object)->getComponent<Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    test::FakeAdMediation ads;
    test::FakeReviewService review;
    test::FakeUrlOpener opener;
};

TEST_F(MenuScenarioTest, StoryEntriesLoadTheSavedChapterTwelveSecondsAfterTheLoadingScreenOpens) {
    struct Case {
        const char* name;
        std::string save, presses, scene, file;
    };
    const std::string kSep = "#SAVE-VALUE#";
    // The saved chapter counts from 0, so 3 loads Scene_4. Continuing leaves the file as it was, a
    // third field included, while a confirmed new game sets the chapter back to 0 and keeps the
    // language.
    const Case cases[] = {
        {"new game, nothing in progress", "1" + kSep + "0", "press button_new_game\n", "Scene_1",
         "1" + kSep + "0"},
        {"continue at chapter 4", "0" + kSep + "3", "press button_continuar\n", "Scene_4", "0" + kSep + "3"},
        {"continue at chapter 2", "0" + kSep + "1", "press button_continuar\n", "Scene_2", "0" + kSep + "1"},
        {"continue at chapter 5", "0" + kSep + "4" + kSep + "9", "press button_continuar\n", "Scene_5",
         "0" + kSep + "4" + kSep + "9"},
        {"new game over chapter 4, yes", "0" + kSep + "3", "press button_new_game\npress ButtonYes\n",
         "Scene_1", "0" + kSep + "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two waits end at 11.9 and 12.1 seconds, one on each side of the 12 second mark.
        const ScenarioResult r = play(c.save, "Menu",
                                      "press button_story_mode\n" + c.presses +
                                          "expect active LoadingScreen\n"
                                          "wait 11.9\nexpect scene Menu\n"
                                          "wait 0.2\nexpect scene " +
                                          c.scene + "\n");
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(file("/save.txt"), c.file);
    }
}

TEST_F(MenuScenarioTest, StoryModeReadsTheFileAgainOnEveryPress) {
    ASSERT_TRUE(play("0#SAVE-VALUE#3", "Menu",
                     "press button_story_mode\nexpect active button_continuar\n"
                     "press Butto_Back\n")
                    .ok);
    // Changed under the open menu without reloading the scene: the continue button can only vanish
    // if the press reads the file again.
    writeFile("/save.txt", "0#SAVE-VALUE#0");
    std::ostringstream out;
    const ScenarioResult r = ScenarioRunner(engine, 1.0f / 60.0f, out)
                                 .runText(
                                     "press button_story_mode\nexpect inactive button_continuar\n"
                                     "expect active button_new_game\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(MenuScenarioTest, SurvivalAndMoreLeaveAfterTheClickAndHideTheBannerThatComesBack) {
    ads.bannerReady = ads.videoReady = true;
    // The menu is still the scene right after the press; it leaves within the next 0.2 seconds.
    ScenarioResult r = play("0#SAVE-VALUE#0", "Menu",
                            "press button_survival\n"
                            "expect scene Menu\n"
                            "wait 0.2\nexpect scene Survival_Menu\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ads.bannerHides, 1);

    // Clears the counters and the call list in place, so the pointer the engine holds stays valid.
    ads = {};
    ads.bannerReady = ads.videoReady = true;
    r = play("0#SAVE-VALUE#0", "Menu",
             "press button_more\nwait 0.2\nexpect scene More\n"
             "press Button_MENU\nwait 0.2\nexpect scene Menu\nwait 0.1\n");
    EXPECT_TRUE(r.ok) << r.message;
    // The menu that comes back is a new one and installs its handler again before showing the
    // banner.
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"banner handler", "banner alignment", "show banner", "hide banner",
                                        "banner handler", "banner alignment", "show banner"}));
}

TEST_F(MenuScenarioTest, TheClickPlaysBeforeTheSceneChanges) {
    const ScenarioResult r = play("0#SAVE-VALUE#0", "Menu", "press button_more\n");
    ASSERT_TRUE(r.ok) << r.message;
    // The script ends with the press, so the sound must already be playing before any further
    // wait.
    EXPECT_TRUE(playing("sound_button"));
    frames(3);
    EXPECT_EQ(engine.scene()->name(), "Menu");  // still playing
    runFor(0.2f);
    EXPECT_EQ(engine.scene()->name(), "More");
}

TEST_F(MenuScenarioTest, EveryCaptionFollowsTheLanguageAndAnUnknownOneKeepsTheScenePictures) {
    // The three lists run in parallel: entry i of the Spanish and English names belongs to object
    // i.
    const char* objects[] = {"button_story_mode", "button_survival",  "button_more",
                             "button_new_game",   "button_continuar", "Butto_Back",
                             "ButtonYes",         "Seguro",           "button_loading"};
    const char* spanish[] = {"storyMode_spanish",    "supervivencia_spanish", "mas_spanish",
                             "nuevaPartida_spanish", "continuar_spanish",     "volver_spanish",
                             "si_spanish",           "seguro_spanish",        "cargando_spanish"};
    const char* english[] = {"storyMode_english", "survival_english", "more_english",
                             "newGame_english",   "continue_english", "back_english",
                             "yes_english",       "seguro_english",   "loading_english"};
    // Language 7 is neither, so its row is paired with the English names only to fill the slot;
    // they are not compared.
    for (const auto& [save, expected] :
         {std::pair{"1#SAVE-VALUE#3", spanish}, std::pair{"0#SAVE-VALUE#3", english},
          std::pair{"7#SAVE-VALUE#3", english}}) {
        SCOPED_TRACE(save);
        // Each component picks its picture at its own start-up: activate them all first.
        ASSERT_TRUE(play(save, "Menu", "wait 0.1\n").ok);
        // Several of these objects belong to screens that are closed at first, and their
        // components would not have started yet.
        for (const char* o : objects) engine.scene()->find(o)->setActive(true);
        if (std::string(save)[0] == '7')  // the scene's own picture stays: mark it to tell it apart
            for (const char* o : objects)
                engine.scene()->find(o)->getComponent<Image>()->sprite = ui::caption("scene", "");
        // One frame lets the newly active components start; with language 7 they must leave the
        // marker picture alone.
        frames(1);
        for (std::size_t i = 0; i < std::size(objects); ++i)
            EXPECT_EQ(sprite(objects[i]), std::string(save)[0] == '7' ? "scene" : expected[i]) << objects[i];
    }
}

TEST_F(MenuScenarioTest, TheLanguageSwitchRecoloursTheButtonsAndTheRatePicture) {
    // Pressing the language already in use must not open the question, hence the inactive Yes; the
    // second language then opens it and Yes confirms.
    const ScenarioResult r = play("0#SAVE-VALUE#3", "More",
                                  "wait 0.1\npress button_english\nexpect inactive button_yes\n"
                                  "press button_espanol\npress button_yes\n");
    ASSERT_TRUE(r.ok) << r.message;
    Scene& s = *engine.scene();
    const auto colour = [&](const char* o) { return s.find(o)->getComponent<Button>()->colors; };
    EXPECT_EQ(colour("button_espanol").normalColor, LanguageButton::kRed);
    EXPECT_EQ(colour("button_espanol").selectedColor, LanguageButton::kRed);
    EXPECT_EQ(colour("button_english").highlightedColor, LanguageButton::kWhite);
    // Compared with a default ColorBlock, which shows that the switch sets some of the colours and
    // not the pressed one.
    EXPECT_EQ(colour("button_english").pressedColor, ColorBlock{}.pressedColor);  // untouched
    EXPECT_EQ(sprite("button_rate"), "valorar_spanish");
    // Only the language field changes; chapter 3 is kept.
    EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#3");
}

TEST_F(MenuScenarioTest, PressingTheCurrentLanguageDoesNothingNotEvenTheClick) {
    const ScenarioResult r = play("0#SAVE-VALUE#3", "More", "wait 0.1\npress button_english\n");
    ASSERT_TRUE(r.ok) << r.message;
    // Checked straight after the press, while a click sound would still be playing.
    EXPECT_FALSE(playing("sound_button"));
    EXPECT_TRUE(engine.scene()->findActive("button_english"));
    EXPECT_FALSE(engine.scene()->findActive("text_sure"));
}

TEST_F(MenuScenarioTest, TheLinksOpenTheStudiosPagesAndRateAsksForAReview) {
    const ScenarioResult r =
        play("0#SAVE-VALUE#0", "More",
             "wait 0.1\npress button_twitter\npress button_instagram\npress button_moreGames\n"
             "press button_rate\n");
    ASSERT_TRUE(r.ok) << r.message;
    // The list is compared in order, so each button must open its own page and nothing more.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{product::kTwitterPage, product::kInstagramPage,
                                                       product::kStoreDeveloperPage}));
    EXPECT_NE(std::string(product::kStoreDeveloperPage).find("hl=en_US"), std::string::npos);
    // One press makes one manager with one request on it.
    ASSERT_EQ(review.managers.size(), 1u);
    EXPECT_EQ(review.managers[0]->requests.size(), 1u);
}

// A chapter the loading screen cannot load, or a save it cannot read: one line naming why, then the
// menu again, instead of the loading screen for ever with a line every frame.
TEST_F(MenuScenarioTest, AChapterOutOfRangeOrAnUnreadableSaveSaysSoOnceAndReturnsToTheMenu) {
    struct Case {
        const char* save;
        const char* entry;  // below 1 there is no game to continue: new game goes straight in
        const char* logged;
    };
    const Case cases[] = {
        {"0#SAVE-VALUE#-1", "button_new_game", "chapter -1 in save.txt is not 0 to 4"},
        {"0#SAVE-VALUE#5", "button_continuar", "chapter 5 in save.txt is not 0 to 4"},
        {"1#SAVE-VALUE#9", "button_continuar", "chapter 9 in save.txt is not 0 to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        // The log still holds the lines of earlier cases, so counting starts here.
        const auto before = engine.log().lines().size();
        const ScenarioResult r = play(c.save, "Menu",
                                      std::string("press button_story_mode\npress ") + c.entry +
                                          "\nexpect active LoadingScreen\nwait 12.5\nexpect scene Menu\n");
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(engine.scene()->name(), "Menu");
        int lines = 0;
        // Adding the comparison counts 1 for each matching line.
        for (auto i = before; i < engine.log().lines().size(); ++i)
            lines += engine.log().lines()[i].find(c.logged) != std::string::npos;
        EXPECT_EQ(lines, 1);
        frames(120);
        // The log has grown by exactly the matching lines, so neither the wait, the return to the
        // menu nor the 120 frames added any other.
        EXPECT_EQ(engine.log().lines().size() - before, static_cast<std::size_t>(lines))
            << "nothing per frame";
    }
    // The file replaced by a folder after story mode opened: the real reason, once.
    ScenarioResult r = play("0#SAVE-VALUE#0", "Menu", "press button_story_mode\npress button_new_game\n");
    ASSERT_TRUE(r.ok) << r.message;
    // The loading screen is already open at this point, so the reason below can only come from a
    // read made after the press.
    std::filesystem::remove(dataDir / "save.txt");
    std::filesystem::create_directory(dataDir / "save.txt");
    const auto before = engine.log().lines().size();
    // Longer than the 12 seconds of the loading screen, which leaves time for the return to the
    // menu.
    runFor(13.0f);
    EXPECT_EQ(engine.scene()->name(), "Menu");
    int lines = 0;
    for (auto i = before; i < engine.log().lines().size(); ++i) {
        const std::string& l = engine.log().lines()[i];
        // Other components may log about the folder as well; only the loading screen's own lines
        // are counted.
        if (l.find("LoadingScreen") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(l.find("it is a folder"), std::string::npos) << l;
    }
    EXPECT_EQ(lines, 1);
    const auto settled = engine.log().lines().size();
    frames(120);
    EXPECT_EQ(engine.log().lines().size(), settled) << "nothing per frame";
}

// A full disk, as the process sees one: writes past a few bytes fail (EFBIG) until released.
struct FullDisk {
    // The limit holds for the whole process, so any file written while this object lives is
    // affected; keep its scope small.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with EFBIG instead, so it must be in place before the limit drops.
        previous = ::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = before;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again
        // without privileges.
        tiny.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes back first, so there is no moment with the small limit and the default signal
    // action together.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, previous);
    }
    rlimit before{};
    sighandler_t previous{};
};

// Yes with the disk full: the save fails with its reason, nothing switches, the question stays; a
// second Yes once there is room switches and saves the other language.
TEST_F(MenuScenarioTest, AFailedLanguageSaveSwitchesNothingAndYesCanBePressedAgain) {
    ScenarioResult r = play("0#SAVE-VALUE#3", "More", "wait 0.1\npress button_espanol\n");
    ASSERT_TRUE(r.ok) << r.message;
    {
        // Lives just for this press: the end of the block restores the limit before the checks and
        // the second Yes.
        FullDisk full;
        std::ostringstream out;
        r = ScenarioRunner(engine, 1.0f / 60.0f, out).runText("press button_yes\n");
    }
    // The press itself counts as done even though the save failed; the failure shows only in the
    // log and on screen.
    ASSERT_TRUE(r.ok) << r.message;
    // Four bytes could still be written under the limit, so the old save must come through whole,
    // not overwritten at its start.
    EXPECT_EQ(file("/save.txt"), "0#SAVE-VALUE#3");
    EXPECT_TRUE(engine.log().contains("File too large")) << "the real reason is logged";
    std::ostringstream out;
    // A new runner on the same loaded scene: the question is still open and still in English, and
    // this Yes changes both the heading and the file.
    r = ScenarioRunner(engine, 1.0f / 60.0f, out)
            .runText(
                "expect text text_sure \"ARE YOU SURE?\"\nexpect active button_yes\n"
                "expect text text_language \"LANGUAGE\"\npress button_yes\n"
                "expect text text_language \"IDIOMA\"\nexpect file /save.txt \"1#SAVE-VALUE#3\"\n");
    EXPECT_TRUE(r.ok) << r.message;
}

}  // namespace
}  // namespace nw
