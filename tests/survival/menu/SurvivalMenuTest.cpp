// The survival menu: opening on Normal, the red and white marks, the descriptions, Play and the exits.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/menu/ButtonDifficult.hpp"
#include "survival/menu/ButtonExplore.hpp"
#include "survival/menu/ButtonMenu.hpp"
#include "survival/menu/ButtonNormal.hpp"
#include "survival/menu/ButtonPaint.hpp"
#include "survival/menu/ButtonPlay.hpp"
#include "survival/menu/ButtonRecords.hpp"
#include "survival/menu/Description.hpp"
#include "survival/menu/LoadingScreenSurvival.hpp"
#include "survival/menu/Map1.hpp"
#include "survival/menu/Rec2.hpp"
#include "survival/menu/SurvivalMenuTitle.hpp"
#include "survival/menu/TextLoading.hpp"
#include "survival/menu/TextMap2.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {
namespace {

// Builds the survival menu by hand in a scene, calls the methods of its buttons and checks the
// outcome in colours, texts, stored files and the name of the current scene. open() wires the
// components to one shared VariablesMenuSurvival, which holds the chosen mode and map, and the
// tests then work through the Refs it fills. Save files have to be written before open(), because
// the menu takes its language from them as it starts. The grey differs from both the red and the
// white mark, so a button that is still grey has not been repainted.
const glm::vec4 kSceneGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Holds the menu's components as Refs that each open() fills again, so one test can open the menu
// several times. In gameMode 0 is Explore, 1 is Normal and 2 is Difficult.
class SurvivalMenuTest : public test::SurvivalFixture {
protected:
    Ref<VariablesMenuSurvival> vars;
    Ref<ButtonExplore> explore;
    Ref<ButtonNormal> normal;
    Ref<ButtonDifficult> difficult;
    Ref<Button> exploreButton, normalButton, difficultButton, mapButton;
    Ref<Text> description, exploreCaption, difficultCaption, rec2, map2;
    Ref<AudioSource> click;
    Ref<ButtonPlay> play;
    Ref<ButtonMenu> menu;
    Ref<ButtonRecords> records;
    Ref<GameObject> blocker, loading, hints, loadingPicture;

    // A button whose colour set starts grey, so a repaint is visible.
    static Button& greyButton(GameObject& o) {
        auto& b = o.addComponent<Button>();
        // The three colours a mode repaint sets start out equal, so a partial repaint shows too:
        // the map mark changes two of them and leaves the third grey.
        b.colors.normalColor = b.colors.highlightedColor = b.colors.selectedColor = kSceneGrey;
        // The pressed colour and the fade get values of their own, which expectPainted looks for
        // later to prove that a repaint left them alone.
        b.colors.pressedColor = {0.2f, 0.2f, 0.2f, 1.0f};
        b.colors.fadeDuration = 0.25f;
        return b;
    }

    // Loads a complete menu scene and runs its first frame. It writes no save file itself, so a
    // test that needs a certain language or last run writes the file first.
    void open() {
        // The exits need scenes to arrive in. Empty ones are enough, because the tests look only
        // at the name of the scene that is current afterwards.
        for (const char* name : {"Survival_1", "Menu", "Records"}) engine.registerScene(name, [](Scene&) {});
        load(
            [&](Scene& s) {
                vars =
                    Ref<VariablesMenuSurvival>(object(s, "Variables").addComponent<VariablesMenuSurvival>());
                click = sound(s, "click");
                description = label(s, "Description");
                object(s, "DescriptionCaption").addComponent<Description>();
                auto& d = *s.find("DescriptionCaption")->getComponent<Description>();
                d.variables = vars;
                d.text = description;

                // All three buttons exist before the first mode component is wired, since each
                // component holds Refs to the buttons of the other two modes.
                GameObject& e = object(s, "ButtonExplore");
                GameObject& n = object(s, "ButtonNormal");
                GameObject& f = object(s, "ButtonDifficult");
                exploreButton = Ref<Button>(greyButton(e));
                normalButton = Ref<Button>(greyButton(n));
                difficultButton = Ref<Button>(greyButton(f));
                exploreCaption = label(s, "ExploreCaption");
                difficultCaption = label(s, "DifficultCaption");
                explore = Ref<ButtonExplore>(e.addComponent<ButtonExplore>());
                explore->text = exploreCaption;
                explore->button_normal = normalButton;
                explore->button_difficult = difficultButton;
                // Normal is given no caption Ref, unlike Explore and Difficult, so the tests check
                // a caption for those two only.
                normal = Ref<ButtonNormal>(n.addComponent<ButtonNormal>());
                normal->button_explore = exploreButton;
                normal->button_difficult = difficultButton;
                difficult = Ref<ButtonDifficult>(f.addComponent<ButtonDifficult>());
                difficult->text = difficultCaption;
                difficult->button_explore = exploreButton;
                difficult->button_normal = normalButton;
                // The casts give the list a single element type, without which the loop could not
                // deduce it. The fields set in the loop are the ones reached through the common
                // base ModeButton.
                for (ModeButton* m :
                     {static_cast<ModeButton*>(explore.get()), static_cast<ModeButton*>(normal.get()),
                      static_cast<ModeButton*>(difficult.get())}) {
                    m->variables = vars;
                    m->description = description;
                    m->sound_button = click;
                }

                GameObject& m1 = object(s, "Map1");
                mapButton = Ref<Button>(greyButton(m1));
                m1.addComponent<Map1>().variables = vars;

                rec2 = label(s, "Rec2Label");
                auto& r2 = object(s, "Rec2").addComponent<Rec2>();
                r2.variables = vars;
                r2.text = rec2;
                map2 = label(s, "Map2Label");
                auto& m2 = object(s, "TextMap2").addComponent<TextMap2>();
                m2.variables = vars;
                m2.text = map2;

                // These objects start inactive so that the Play test can see them being switched
                // on.
                blocker = Ref<GameObject>(object(s, "bloqueo_pantalla", false));
                hints = Ref<GameObject>(object(s, "TextHints1", false));
                loadingPicture = Ref<GameObject>(object(s, "TextLoading", false));
                // Stays inactive until Play shows it, so its wait before loading the run counts
                // from Play and not from the opening of the menu.
                GameObject& ls = object(s, "LoadingScreen", false);
                auto& screen = ls.addComponent<LoadingScreenSurvival>();
                screen.text_diary = hints;
                screen.text_loading = loadingPicture;
                screen.variables = vars;
                loading = Ref<GameObject>(ls);

                play = Ref<ButtonPlay>(object(s, "ButtonPlay").addComponent<ButtonPlay>());
                play->variables = vars;
                play->text = label(s, "PlayLabel");
                play->bloqueo_pantalla = blocker;
                play->loading_screen = loading;
                play->sound_button = click;
                menu = Ref<ButtonMenu>(object(s, "ButtonMenu").addComponent<ButtonMenu>());
                menu->variables = vars;
                menu->text = label(s, "MenuLabel");
                // Half a second long, because leaving for the main menu waits for this sound to
                // end: the exit test looks once at 0.4 s and once at 0.6 s.
                menu->sound_button = sound(s, "menu click", 0.5f);
                records = Ref<ButtonRecords>(object(s, "ButtonRecords").addComponent<ButtonRecords>());
            },
            "Survival_Menu");
        // One frame lets the components do their start-up work before a test reads the scene.
        frames(1);
    }
};

// Expects a full repaint in one colour. The button must come from greyButton, whose pressed colour
// and fade are the values compared here.
void expectPainted(const Button& b, glm::vec4 color) {
    EXPECT_EQ(b.colors.normalColor, color);
    EXPECT_EQ(b.colors.highlightedColor, color);
    EXPECT_EQ(b.colors.selectedColor, color);
    // The rest of the colour set is never touched.
    EXPECT_EQ(b.colors.pressedColor, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    // greyButton does not set the disabled colour, so the default of a fresh ColorBlock is what
    // must still be there.
    EXPECT_EQ(b.colors.disabledColor, ColorBlock{}.disabledColor);
    EXPECT_FLOAT_EQ(b.colors.fadeDuration, 0.25f);
}

TEST_F(SurvivalMenuTest, OpensOnNormalAndMapOneWhateverTheLastRunWas) {
    // The last run was on Difficult, so a menu that took its mode from this file would open on 2
    // instead of 1.
    writeFile("/survival.txt", "2#SAVE-VALUE#0");
    open();
    EXPECT_EQ(vars->gameMode, 1);
    EXPECT_EQ(vars->map, 0);
    expectPainted(*normalButton, kSelectedRed);
    // Still grey and not white: opening paints the selected button and leaves the other two as the
    // scene made them.
    EXPECT_EQ(exploreButton->colors.normalColor, kSceneGrey);
    EXPECT_EQ(difficultButton->colors.normalColor, kSceneGrey);
    // The map mark changes only its normal and highlighted colours.
    EXPECT_EQ(mapButton->colors.normalColor, kSelectedRed);
    EXPECT_EQ(mapButton->colors.highlightedColor, kSelectedRed);
    EXPECT_EQ(mapButton->colors.selectedColor, kSceneGrey);
    EXPECT_EQ(description->text, "Ana appears sometimes and \n you have enough time to react.");
    EXPECT_EQ(exploreCaption->text, "EXPLORE");
    EXPECT_EQ(difficultCaption->text, "DIFFICULT");
}

TEST_F(SurvivalMenuTest, AnUnreadableSaveIsOneLogLineNotOnePerCaption) {
    writeFile("/save.txt", "junk");
    open();
    // Thirty more frames would pile up log lines if the file were read again on each frame.
    frames(30);
    int lines = 0;
    // The comparison adds 0 or 1, so a log line counts once even if it names the file twice.
    for (const auto& l : engine.log().lines()) lines += l.find("save.txt") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(exploreCaption->text, "EXPLORE");  // English, the language kept
}

// Each change of mode has to whiten the button that was red before, so two changes in a row show
// the mark moving and not just being added.
TEST_F(SurvivalMenuTest, ExploreThenDifficultMovesTheRedMarkAndTheDescription) {
    open();
    explore->SetGameMode();
    EXPECT_EQ(vars->gameMode, 0);
    expectPainted(*exploreButton, kSelectedRed);
    expectPainted(*normalButton, kUnselectedWhite);
    EXPECT_EQ(description->text, "Ana is not at home, you can \n explore the house without risk.");

    difficult->SetGameMode();
    EXPECT_EQ(vars->gameMode, 2);
    // Explore was red a moment ago and must lose the mark. Normal, whitened by the first change,
    // must still be white.
    expectPainted(*exploreButton, kUnselectedWhite);
    expectPainted(*difficultButton, kSelectedRed);
    expectPainted(*normalButton, kUnselectedWhite);
    EXPECT_EQ(description->text, "Ana always appears and you \n have little time to react.");
    EXPECT_TRUE(click->isPlaying());
}

// The menu opens on mode 1, so pressing Normal changes no mode. The click and the description
// still happen, while the colours are left as they are.
TEST_F(SurvivalMenuTest, PressingTheSelectedModeClicksAndRewritesButRepaintsNothing) {
    open();
    description->text = "scribbled";
    // Overwrites the red that opening put there; without this a repaint in the same red could not
    // be noticed.
    normalButton->colors.normalColor = kSceneGrey;  // any repaint would show
    normal->SetGameMode();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(normalButton->colors.normalColor, kSceneGrey);
    EXPECT_EQ(exploreButton->colors.normalColor, kSceneGrey);
    EXPECT_EQ(description->text, "Ana appears sometimes and \n you have enough time to react.");
    // A mode the menu does not know repaints nothing either.
    vars->gameMode = 7;
    // Coming from 7 there is no known button to whiten, and the pressed one is not reddened
    // either. The mode is stored all the same, so the menu is back on a known value.
    difficult->SetGameMode();
    EXPECT_EQ(difficultButton->colors.normalColor, kSceneGrey);
    EXPECT_EQ(vars->gameMode, 2);
}

TEST_F(SurvivalMenuTest, CaptionsFollowTheLanguageAndAnUnknownCodeKeepsTheSceneText) {
    struct Case {
        const char* save;
        const char* rec2;
        const char* map2;
        const char* description;
    };
    // The number before the first separator is the language: 0 gives English, 1 Spanish, and 7 is
    // neither, so the texts set up with the scene stay.
    const Case cases[] = {
        {"0#SAVE-VALUE#0", "2. Use headphones.", "COMING SOON",
         "Ana appears sometimes and \n you have enough time to react."},
        {"1#SAVE-VALUE#0", "2. Usar auriculares.", "PRÓXIMAMENTE",
         "Ana aparece de vez en cuando y \n tienes tiempo suficiente para reaccionar."},
        {"7#SAVE-VALUE#0", "scene text", "scene text", "scene text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        writeFile("/save.txt", c.save);
        // Opens a fresh menu for each language, as the texts left by the previous pass would
        // otherwise hide one that was not written.
        open();
        EXPECT_EQ(rec2->text, c.rec2);
        EXPECT_EQ(map2->text, c.map2);
        EXPECT_EQ(description->text, c.description);
        explore->SetGameMode();
        // A change of mode must respect the language too: with code 7 the description stays
        // untouched even after Explore is pressed.
        EXPECT_EQ(description->text,
                  std::string(c.save[0] == '7' ? "scene text"
                              : c.save[0] == '1'
                                  ? "Ana no está en casa, \n puedes explorar sin riesgo."
                                  : "Ana is not at home, you can \n explore the house without risk."));
    }
}

TEST_F(SurvivalMenuTest, PlayWithoutChoosingStoresNormalAndLoadsTheRunTwelveSecondsLater) {
    open();
    play->Play();
    EXPECT_EQ(file("/survival.txt"), "1#SAVE-VALUE#0");
    // No frame runs between Play and these checks, so the blocker, the loading screen and its two
    // children in the wiring must all be switched on within the call itself.
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(hints->activeSelf());
    EXPECT_TRUE(loadingPicture->activeSelf());
    // The two waits lie on either side of twelve seconds: at 11.9 s the menu is still current, at
    // 12.1 s the run has been loaded.
    runFor(11.9f);
    EXPECT_EQ(engine.scene()->name(), "Survival_Menu");
    runFor(0.2f);
    EXPECT_EQ(engine.scene()->name(), "Survival_1");
}

TEST_F(SurvivalMenuTest, PlayStoresTheChosenMode) {
    open();
    // The mode is the first field of the stored file, so choosing Difficult turns the leading 1 of
    // the previous test into a 2.
    difficult->SetGameMode();
    play->Play();
    EXPECT_EQ(file("/survival.txt"), "2#SAVE-VALUE#0");
}

TEST_F(SurvivalMenuTest, ALoadingScreenForAnotherMapNeverLoads) {
    open();
    play->Play();
    // Changed after Play, while the loading screen is already up, so the map must still count when
    // the wait ends. Thirteen seconds is well past the twelve that map 0 needs.
    vars->map = 1;
    runFor(13.0f);
    EXPECT_EQ(engine.scene()->name(), "Survival_Menu");
}

TEST_F(SurvivalMenuTest, MenuWaitsForItsClickWhileRecordsLeavesAtOnce) {
    open();
    menu->Menu();
    runFor(0.4f);
    EXPECT_EQ(engine.scene()->name(), "Survival_Menu");
    runFor(0.2f);
    EXPECT_EQ(engine.scene()->name(), "Menu");

    // The first half ended in another scene, so the menu is built again and the Refs now point
    // into the new one.
    open();
    // No sound delays this exit: a single frame is enough for the change of scene.
    records->ButtonBack();
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Records");
}

TEST_F(SurvivalMenuTest, PicturesFollowTheLanguageAndTheLoadingOneIsSetWhenItFirstShows) {
    // Three separate sprite objects, so comparing the references tells which one is shown without
    // any image being loaded.
    const SpriteRef scene = std::make_shared<Sprite>(), en = std::make_shared<Sprite>(),
                    es = std::make_shared<Sprite>();
    struct Case {
        const char* save;
        SpriteRef want;
    };
    for (const Case& c :
         {Case{"0#SAVE-VALUE#0", en}, Case{"1#SAVE-VALUE#0", es}, Case{"3#SAVE-VALUE#0", scene}}) {
        SCOPED_TRACE(c.save);
        writeFile("/save.txt", c.save);
        Ref<Image> title, loadingPicture;
        Ref<GameObject> loadingObject;
        load([&](Scene& s) {
            Ref<VariablesMenuSurvival> v(object(s, "Variables").addComponent<VariablesMenuSurvival>());
            GameObject& t = object(s, "SurvivalMenuTitle");
            title = Ref<Image>(t.addComponent<Image>());
            title->sprite = scene;
            auto& st = t.addComponent<SurvivalMenuTitle>();
            st.survival_english = en;
            st.survival_spanish = es;
            st.language = v;
            // Inactive at first, so the component on it has not run by the time of the first check
            // and the scene's sprite must still be there.
            GameObject& l = object(s, "TextLoading", false);
            loadingPicture = Ref<Image>(l.addComponent<Image>());
            loadingPicture->sprite = scene;
            auto& tl = l.addComponent<TextLoading>();
            tl.loading_english = en;
            tl.cargando_spanish = es;
            tl.language = v;
            loadingObject = Ref<GameObject>(l);
        });
        frames(1);
        EXPECT_EQ(title->sprite, c.want);
        EXPECT_EQ(loadingPicture->sprite, scene);
        // The sprite is checked without a frame in between, so activation itself has to set it;
        // otherwise the wrong picture could be seen for a frame.
        loadingObject->setActive(true);
        EXPECT_EQ(loadingPicture->sprite, c.want);
    }
}

}  // namespace
}  // namespace nw
