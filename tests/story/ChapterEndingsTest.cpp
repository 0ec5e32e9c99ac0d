// The chapter endings: the index saved into "/save.txt" field 1 (language and extra fields kept), and
// the next chapter loaded in the first frame the count reaches its threshold.
#include <gtest/gtest.h>

#include <algorithm>

#include "story/chapter1/Anim_final.hpp"
#include "story/chapter3/ButtonCable.hpp"
#include "story/chapter5/ButtonExitStory.hpp"
#include "story/chapter4/FinalAnimation.hpp"
#include "story/chapter2/FinishScene2.hpp"
#include "story/chapter5/StoryInterstitialHandler.hpp"
#include "story/chapter5/trigger_end.hpp"
#include "platform/SimulatedAdMediation.hpp"
#include "story/StoryFixture.hpp"

namespace nw {
namespace {

class ChapterEndingsTest : public test::StoryFixture {
protected:
    void SetUp() override {
        // Empty scenes under the names the endings load, so that engine.scene()->name() tells
        // which load took place.
        for (const char* name : {"Scene_2", "Scene_3", "Scene_4", "Scene_5", "Menu"})
            engine.registerScene(name, [](Scene&) {});
    }
    // An ending's object that becomes active after the chapter has been running a while.
    template <class T>
    T& ending(GameObject*& holder) {
        // Created inactive, so the ending does not begin with the chapter. The holder is filled
        // while chapter() builds the scene and lets the test activate the object later.
        GameObject& o = object("anim_final", false);
        holder = &o;
        return o.addComponent<T>();
    }
};

// The index is the value expected in field 1 of the save file once the count passes endSeconds,
// and next is the scene expected with it.
struct TimedEnding {
    const char* name;
    float endSeconds;
    int index;
    const char* next;
};

TEST_F(ChapterEndingsTest, TimedEndingsSaveTheNextIndexAndLoadItsSceneAtTheirThreshold) {
    for (const TimedEnding& e : {TimedEnding{"Anim_final", 10.5f, 1, "Scene_2"},
                                 TimedEnding{"FinishScene2", 5.0f, 2, "Scene_3"},
                                 TimedEnding{"FinalAnimation", 10.0f, 4, "Scene_5"}}) {
        SCOPED_TRACE(e.name);
        GameObject* holder = nullptr;
        chapter(1, [&](Scene&) {
            GameObject& black = object("blackscreen_final", false);
            const std::string n = e.name;
            if (n == "Anim_final") ending<Anim_final>(holder).blackscreen_final = black;
            if (n == "FinishScene2") ending<FinishScene2>(holder);
            if (n == "FinalAnimation") ending<FinalAnimation>(holder).blackscreen_final = black;
        });
        // Written after chapter(), which puts its own two-field save in place. The trailing 7
        // shows that a field the ending does not use survives the rewrite.
        writeFile("/save.txt", "1#SAVE-VALUE#0#SAVE-VALUE#7");
        // If these 3 s counted, FinishScene2 would stand at 3 + 4.8 = 7.8 s at the first check
        // below, past its 5 s, and the check would fail.
        runFor(3.0f);  // time before the ending started does not count
        holder->setActive(true);
        // Stops 0.2 s short of the threshold and then runs 0.3 s more. For 10.5 s that means
        // checks at about 10.3 s, with scene and save untouched, and at 10.6 s, with both changed.
        runFor(e.endSeconds - 0.2f, 0.1f);
        EXPECT_EQ(engine.scene()->name(), "Test");
        EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#0#SAVE-VALUE#7");
        runFor(0.3f, 0.1f);
        EXPECT_EQ(engine.scene()->name(), e.next);
        EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#" + std::to_string(e.index) + "#SAVE-VALUE#7");
    }
}

TEST_F(ChapterEndingsTest, FinalOverlaysComeOnAtTheirOwnTimeAndAPauseHoldsTheEnding) {
    Ref<GameObject> black1, black4;
    GameObject *a = nullptr, *f = nullptr;
    chapter(0, [&](Scene&) {
        black1 = object("black1", false);
        black4 = object("black4", false);
        ending<Anim_final>(a).blackscreen_final = black1;
        ending<FinalAnimation>(f).blackscreen_final = black4;
    });
    a->setActive(true);
    f->setActive(true);
    frames(1);  // start-up frame
    // Both endings count side by side. The first overlay has to appear between 4.4 and 4.6 s and
    // the second between 4.6 and 5.1 s, well before either ending is due to load a scene.
    runFor(4.4f, 0.1f);
    EXPECT_FALSE(black1->activeSelf());
    runFor(0.2f, 0.1f);
    EXPECT_TRUE(black1->activeSelf());
    EXPECT_FALSE(black4->activeSelf());
    runFor(0.5f, 0.1f);
    EXPECT_TRUE(black4->activeSelf());
    // The count is already past the overlay's time, so a component that showed it again on each
    // later frame would turn it back on during the frames below.
    black4->setActive(false);  // FinalAnimation shows its overlay once only
    frames(600, 0.0f);         // a paused game: frame time 0, nothing moves on
    EXPECT_FALSE(black4->activeSelf());
    EXPECT_EQ(engine.scene()->name(), "Test");
    EXPECT_EQ(file("/save.txt"), "0#SAVE-VALUE#0");
}

TEST_F(ChapterEndingsTest, AShortSaveFileStopsTheEndingAndKeepsItsContent) {
    GameObject* holder = nullptr;
    chapter(0, [&](Scene&) { ending<FinishScene2>(holder); });
    // This save has a language but no field 1 to replace. The run goes past the 5 s threshold, and
    // the ending must then leave the file and scene alone and name itself in the log.
    writeFile("/save.txt", "1");
    holder->setActive(true);
    runFor(6.0f, 0.1f);
    EXPECT_EQ(file("/save.txt"), "1");
    EXPECT_EQ(engine.scene()->name(), "Test");
    EXPECT_TRUE(engine.log().contains("FinishScene2"));
}

TEST_F(ChapterEndingsTest, FixButtonOfChapterThreeSavesThreeAndLoadsChapterFour) {
    Ref<ButtonCable> button;
    Ref<Text> caption;
    chapter(1, [&](Scene&) {
        caption = label("caption");
        button = object("ButtonCable").addComponent<ButtonCable>();
        button->language = vars;
        button->button_text = caption;
    });
    // The caption is already set when the chapter has loaded, in the language that vars read from
    // field 0 of the save.
    EXPECT_EQ(caption->text, "Arreglar");
    button->Arreglar();
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Scene_4");
    EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#3");
}

TEST_F(ChapterEndingsTest, EndVolumeShowsTheEndScreenTakesTheControlsAndResetsTheStoryOnce) {
    Ref<GameObject> end, joystick, touchscreen, exitButton, volumeObject;
    std::vector<Ref<GameObject>> shown;
    chapter(0, [&](Scene&) {
        GameObject& v = volume("trigger_end");
        volumeObject = v;
        auto& t = v.addComponent<trigger_end>();
        // The chained assignment gives the component and the test the same object, so the test's
        // reference can show later that it was destroyed.
        joystick = t.joystick = object("joystick");
        touchscreen = t.touchscreen = object("touchscreen");
        for (Ref<GameObject>* field : {&t.end_screen, &t.button_exit, &t.button_instagram, &t.button_twitter,
                                       &t.icon_instagram, &t.icon_twitter, &t.button_review})
            shown.push_back(*field = object("shown", false));
    });
    // Starts from index 4 so that the reset to 0 is visible, with a language and a third field
    // that must both stay as they are.
    writeFile("/save.txt", "0#SAVE-VALUE#4#SAVE-VALUE#9");
    enter(*volumeObject);
    for (const auto& o : shown) EXPECT_TRUE(o->activeSelf());
    // A reference reads as false once its object is destroyed. The volume goes as well, so walking
    // into it cannot trigger the ending a second time.
    EXPECT_FALSE(joystick);
    EXPECT_FALSE(touchscreen);
    EXPECT_FALSE(volumeObject);
    EXPECT_EQ(file("/save.txt"), "0#SAVE-VALUE#0#SAVE-VALUE#9");
    // The end volume loads no scene; going back to the menu is left to the exit button.
    EXPECT_EQ(engine.scene()->name(), "Test");
}

TEST_F(ChapterEndingsTest, ExitAsksForAnInterstitialAndReturnsToTheMenuWhateverTheSdkDoes) {
    for (int ads : {0, 1, 2}) {  // no SDK; an SDK with nothing to show; one with an interstitial ready
        SCOPED_TRACE(ads);
        // The button holds a pointer to this local, so it has to live until Menu has replaced the
        // scene.
        SimulatedAdMediation sdk([this] { return engine.time().time(); });
        sdk.setReady(AdKind::Interstitial, ads == 2);
        Ref<ButtonExitStory> exit;
        Ref<Text> caption;
        // The language changes along with the SDK case, so one loop covers both captions.
        chapter(ads == 0 ? 0 : 1, [&](Scene&) {
            caption = label("caption");
            exit = object("button_exit").addComponent<ButtonExitStory>();
            exit->variables = vars;
            exit->button_text = caption;
            if (ads != 0) exit->ads = &sdk;
        });
        EXPECT_EQ(caption->text, ads == 0 ? "EXIT" : "SALIR");
        frames(1);
        // The log also holds earlier lines, so the search below starts from what was there before
        // the click.
        const std::size_t before = engine.log().lines().size();
        exit->ExitGame();
        frames(1);
        EXPECT_EQ(engine.scene()->name(), "Menu");
        const std::vector<std::string> lines(engine.log().lines().begin() + before, engine.log().lines().end());
        // Compares whole lines, including the SDK's name in brackets. In the first case the SDK
        // exists but is not wired to the button, so none of the five lines may appear.
        const auto logged = [&](const std::string& line) {
            return std::find(lines.begin(), lines.end(), "[" + sdk.sdkName() + "] " + line) != lines.end();
        };
        EXPECT_EQ(logged("Interstitial event 5\nno interstitial loaded"), ads == 1);
        EXPECT_EQ(logged("Interstitial failed to show: no interstitial loaded"), ads == 1);
        EXPECT_EQ(logged("Interstitial event 4\n"), ads == 2);
        EXPECT_EQ(logged("Interstitial shown"), ads == 2);
        EXPECT_EQ(logged("Interstitial closed"), ads == 2);
    }
}

}  // namespace
}  // namespace nw
